<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About Vornel</source>
        <translation>Vornel について</translation>
    </message>
    <message>
        <source>Vornel Ver.%1</source>
        <translation>Vornel バージョン %1</translation>
    </message>
    <message>
        <source>Design tool for 90-degree pop-up cards</source>
        <translation>90度ポップアップカードのデザインツール</translation>
    </message>
</context>
<context>
    <name>CAngleDialog</name>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>90deg.</source>
        <translation>90度</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>deg.</source>
        <translation>度</translation>
    </message>
</context>
<context>
    <name>CBMPSizeDialog</name>
    <message>
        <source>BMP Size</source>
        <translation>BMP のサイズ</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>pix</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Height is automatically calculated</source>
        <translation>高さは自動的に計算されます</translation>
    </message>
</context>
<context>
    <name>CCardSizeDialog</name>
    <message>
        <source>New Document</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>グリッドの間隔</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>CCardSizeEditDialog</name>
    <message>
        <source>Size of Base Sheet</source>
        <translation>台紙のサイズ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
</context>
<context>
    <name>CColorConfigDialog</name>
    <message>
        <source>Background (Top)</source>
        <translation>背景（上）</translation>
    </message>
    <message>
        <source>Background (Bottom)</source>
        <translation>背景（下）</translation>
    </message>
    <message>
        <source>Horizontal Polygons</source>
        <translation>水平の面</translation>
    </message>
    <message>
        <source>Vertical Polygons</source>
        <translation>垂直の面</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>色の設定</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCuttingOptionsDialog</name>
    <message>
        <source>Cutting Machine</source>
        <translation>カッティングマシン</translation>
    </message>
    <message>
        <source>Folds</source>
        <translation>折り線</translation>
    </message>
    <message>
        <source>Score (own layers and pens)</source>
        <translation>筋押し（専用のレイヤーとペン）</translation>
    </message>
    <message>
        <source>Perforate (cut with gaps)</source>
        <translation>ミシン目（間隔をあけて切る）</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>出力しない</translation>
    </message>
    <message>
        <source>Cut length:</source>
        <translation>切る長さ:</translation>
    </message>
    <message>
        <source>Gap:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>Mountain folds get cuts twice as long.</source>
        <translation>山折り線は2倍の長さで切ります。</translation>
    </message>
    <message>
        <source>Folds before cuts</source>
        <translation>折り線を先に</translation>
    </message>
    <message>
        <source>Perforating the folds with a cut length of %1 mm and a gap of %2 mm would take %3 cuts; at most %4 can be made. Choose a longer cut length or gap.</source>
        <translation>切る長さ %1 mm、間隔 %2 mm で折り線をミシン目にすると %3 か所を切ることになります。切れるのは %4 か所までです。切る長さか間隔を長くしてください。</translation>
    </message>
</context>
<context>
    <name>CGridSizeDialog</name>
    <message>
        <source>Grid Setting</source>
        <translation>グリッドの設定</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>グリッドの間隔</translation>
    </message>
    <message>
        <source>mm  (0.2 - 20)</source>
        <translation>mm（0.2～20）</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>数値を入力してください。</translation>
    </message>
</context>
<context>
    <name>CImageEditDialog</name>
    <message>
        <source>Reference Image</source>
        <translation>下絵</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面（背面の板）</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上面（底面の板）</translation>
    </message>
    <message>
        <source>Keep Ratio</source>
        <translation>縦横比を保つ</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>グリッドに合わせる</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>ファイルを開く...</translation>
    </message>
    <message>
        <source>Home Position</source>
        <translation>初期位置</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CImportDialog</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Import 3D Model</source>
        <translation>3Dモデルの読み込み</translation>
    </message>
    <message>
        <source>The model&apos;s axis that points up. With Y up the model&apos;s +Z side faces the viewer, with Z up its -Y side.</source>
        <translation>モデルの上向きの軸です。Y が上なら モデルの +Z 側が、Z が上なら -Y 側が手前を向きます。</translation>
    </message>
    <message>
        <source>Each quarter turn about the up axis brings the model&apos;s right side to the front.</source>
        <translation>上向きの軸のまわりに 90 度回すごとに、モデルの右側が手前に来ます。</translation>
    </message>
    <message>
        <source>Up axis</source>
        <translation>上向きの軸</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Import Depth Picture</source>
        <translation>奥行き画像の読み込み</translation>
    </message>
    <message>
        <source>Invert (black nearest the viewer)</source>
        <translation>反転（黒を最も手前に）</translation>
    </message>
    <message>
        <source>Depth of white</source>
        <translation>白の奥行き</translation>
    </message>
    <message>
        <source>Model size</source>
        <translation>モデルの大きさ</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>画像の大きさ</translation>
    </message>
    <message>
        <source>The width across the card; at first the largest that fits the card.</source>
        <translation>カードの横方向の幅です。はじめはカードに収まる最大の幅です。</translation>
    </message>
    <message>
        <source>The width of a column and the grid of heights and depths.</source>
        <translation>列の幅、および高さと奥行きの刻みです。</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>What lies lower than this above the model&apos;s lowest point is left out, in the model&apos;s own units: a wide thin plate under a building.</source>
        <translation>モデルの最も低い点からこの高さより下にある部分を除きます（モデル自身の単位）。建物の下の広く薄い台座などに使います。</translation>
    </message>
    <message>
        <source>Rows lower than this above the lowest row showing anything are left out.</source>
        <translation>何かが写っている最も下の行から、この行数より下の行を除きます。</translation>
    </message>
    <message>
        <source>Make it stand</source>
        <translation>立つようにする</translation>
    </message>
    <message>
        <source>Braces, and merged steps where nothing else works, so that every piece is held.</source>
        <translation>すべてのパーツが支えられるように支えを加え、ほかに手がない所では段をまとめます。</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>刻み</translation>
    </message>
    <message>
        <source>Bottom cut</source>
        <translation>下部のカット</translation>
    </message>
    <message>
        <source>Design check</source>
        <translation>デザインチェック</translation>
    </message>
</context>
<context>
    <name>CInputString</name>
    <message>
        <source>Input Text Shape</source>
        <translation>文字の形を入力</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Outline Segment Length</source>
        <translation>輪郭の線分の長さ</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>数値を入力してください。</translation>
    </message>
    <message>
        <source>Please enter %0.2f - 5.</source>
        <translation>%0.2f～5 の値を入力してください。</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>The font size in points: the letters&apos; em is the size × 4/3 mm (30 pt: 40 mm).</source>
        <translation>フォントのサイズ (ポイント) です。文字の全角の高さはサイズ × 4/3 mm になります (30 ポイントで 40 mm)。</translation>
    </message>
    <message>
        <source>Stand the letters on a strip</source>
        <translation>文字を帯の上に立てる</translation>
    </message>
    <message>
        <source>Fill the insides of letters</source>
        <translation>文字の内側を埋める</translation>
    </message>
    <message>
        <source>Cut the insides out</source>
        <translation>文字の内側を切り抜く</translation>
    </message>
    <message>
        <source>A strip joins the letters&apos; feet and folds to the base; a top at its upper edge folds to the back and holds the letters upright.</source>
        <translation>帯が文字の足元をつないで底面に折られ、帯の上端の天面が背面に折られて文字をまっすぐに支えます。</translation>
    </message>
    <message>
        <source>Only for letters on an upright plane in front of the back: move the edit plane forward first.</source>
        <translation>背面より手前の垂直な面の文字にだけ使えます。先に編集面を手前に動かしてください。</translation>
    </message>
    <message>
        <source>No installed font has the character &quot;%1&quot; (U+%2).</source>
        <translation>文字「%1」(U+%2) を持つフォントがインストールされていません。</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>&amp;New File	Ctrl+N</source>
        <translation>新規作成(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new card of a chosen size
New File</source>
        <translation>大きさを選んで新しいカードを始めます
新規作成</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>開く(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a design file
Open</source>
        <translation>デザインファイルを開きます
開く</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>上書き保存(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the design
Save</source>
        <translation>デザインを保存します
上書き保存</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the design under a new name
Save As</source>
        <translation>デザインを新しい名前で保存します
名前を付けて保存</translation>
    </message>
    <message>
        <source>&amp;Export Pattern...</source>
        <translation>展開図の書き出し(&amp;E)...</translation>
    </message>
    <message>
        <source>Export Pattern</source>
        <translation>展開図の書き出し</translation>
    </message>
    <message>
        <source>Write the cutting pattern as SVG, DXF, EPS or BMP, or for a cutting machine as SVG with layers or HPGL
Export Pattern</source>
        <translation>展開図を SVG、DXF、EPS、BMP で、またはカッティングマシン用にレイヤー付き SVG、HPGL で書き出します
展開図の書き出し</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>印刷(&amp;P)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the cutting pattern
Print</source>
        <translation>展開図を印刷します
印刷</translation>
    </message>
    <message>
        <source>Print pre&amp;view</source>
        <translation>印刷プレビュー(&amp;V)</translation>
    </message>
    <message>
        <source>Show the printed page
Print Preview</source>
        <translation>印刷されるページを表示します
印刷プレビュー</translation>
    </message>
    <message>
        <source>P&amp;rinter Setting...</source>
        <translation>プリンターの設定(&amp;R)...</translation>
    </message>
    <message>
        <source>Choose the printer and its paper
Printer Setting</source>
        <translation>プリンターと用紙を選びます
プリンターの設定</translation>
    </message>
    <message>
        <source>Resentry Used File</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Open this design
Open Recent File</source>
        <translation>このデザインを開きます
最近使ったファイルを開く</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Close Vornel
Exit</source>
        <translation>Vornel を終了します
終了</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Switch the edit plane between vertical and horizontal
Vertical Edit Plane</source>
        <translation>編集面を垂直と水平で切り替えます
垂直の編集面</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Switch the edit plane between vertical and horizontal
Horizontal Edit Plane</source>
        <translation>編集面を垂直と水平で切り替えます
水平の編集面</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>Draw a face point by point
Polygon</source>
        <translation>点を順にクリックして面を描きます
多角形</translation>
    </message>
    <message>
        <source>Rectangle(click 3 points)</source>
        <translation>長方形（3点をクリック）</translation>
    </message>
    <message>
        <source>Draw a rectangle by three corners
Rectangle</source>
        <translation>3つの角を指定して長方形を描きます
長方形</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>開口部</translation>
    </message>
    <message>
        <source>Cut an opening that folds out of the plane behind
Opening</source>
        <translation>後ろの面から折り出す開口部を切り抜きます
開口部</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Cut a rectangle out of the faces on the edit plane
Trim</source>
        <translation>編集面上の面から長方形を切り取ります
トリミング</translation>
    </message>
    <message>
        <source>Select Faces</source>
        <translation>面の選択</translation>
    </message>
    <message>
        <source>Select faces to move, copy or delete them
Select Faces</source>
        <translation>移動・コピー・削除する面を選びます
面の選択</translation>
    </message>
    <message>
        <source>Move Vertex</source>
        <translation>頂点の移動</translation>
    </message>
    <message>
        <source>Drag the corners of a face
Move Vertex</source>
        <translation>面の頂点をドラッグして動かします
頂点の移動</translation>
    </message>
    <message>
        <source>Subdivide Between 2 Points</source>
        <translation>2点間で分割</translation>
    </message>
    <message>
        <source>Split a face between two of its corners
Subdivide</source>
        <translation>面を2つの頂点の間で分割します
分割</translation>
    </message>
    <message>
        <source>Edit Front Reference Image</source>
        <translation>正面の下絵を編集</translation>
    </message>
    <message>
        <source>Place the picture on the back
Edit Front Reference Image</source>
        <translation>背面の板に置く下絵を配置します
正面の下絵を編集</translation>
    </message>
    <message>
        <source>Edit Top Reference Image</source>
        <translation>上面の下絵を編集</translation>
    </message>
    <message>
        <source>Place the picture on the base
Edit Top Reference Image</source>
        <translation>底面の板に置く下絵を配置します
上面の下絵を編集</translation>
    </message>
    <message>
        <source>&amp;Mirror Edit</source>
        <translation>ミラー編集(&amp;M)</translation>
    </message>
    <message>
        <source>Draw every face together with its mirror image
Mirror Edit</source>
        <translation>すべての面を左右対称の鏡像と一緒に描きます
ミラー編集</translation>
    </message>
    <message>
        <source>&amp;Input Text Shape</source>
        <translation>文字の形を入力(&amp;I)</translation>
    </message>
    <message>
        <source>Make faces from the letters of a text
Input Text Shape</source>
        <translation>入力した文字の形から面を作ります
文字の形を入力</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>元に戻す(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Take back the last change
Undo</source>
        <translation>直前の変更を取り消します
元に戻す</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>やり直し(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>Do the undone change again
Redo</source>
        <translation>取り消した変更をもう一度行います
やり直し</translation>
    </message>
    <message>
        <source>Copy the Pattern to C&amp;lipboard</source>
        <translation>展開図をクリップボードにコピー(&amp;L)</translation>
    </message>
    <message>
        <source>Put the cutting pattern on the clipboard as a picture
Copy the Pattern</source>
        <translation>展開図を画像としてクリップボードにコピーします
展開図のコピー</translation>
    </message>
    <message>
        <source>Copy
Copy</source>
        <translation>コピー
コピー</translation>
    </message>
    <message>
        <source>Cut
Cut</source>
        <translation>切り取り
切り取り</translation>
    </message>
    <message>
        <source>Paste
Paste</source>
        <translation>貼り付け
貼り付け</translation>
    </message>
    <message>
        <source>&amp;Scale Selected Polygons</source>
        <translation>選択した面の拡大・縮小(&amp;S)</translation>
    </message>
    <message>
        <source>Enlarge or reduce the selected faces
Scale</source>
        <translation>選択した面を拡大または縮小します
拡大・縮小</translation>
    </message>
    <message>
        <source>&amp;Copy Selected Polygons	Ctrl+C</source>
        <translation>選択した面をコピー(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selected faces
Copy</source>
        <translation>選択した面をコピーします
コピー</translation>
    </message>
    <message>
        <source>Cut Selected Polygons(&amp;X)	Ctrl+X</source>
        <translation>選択した面を切り取り(&amp;X)	Ctrl+X</translation>
    </message>
    <message>
        <source>Copy the selected faces and remove them
Cut</source>
        <translation>選択した面をコピーしてから取り除きます
切り取り</translation>
    </message>
    <message>
        <source>Paste Polygons(&amp;V)	Ctrl+V</source>
        <translation>面の貼り付け(&amp;V)	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert the copied faces
Paste</source>
        <translation>コピーした面を貼り付けます
貼り付け</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Polygons	Ctrl+D</source>
        <translation>選択した面を削除(&amp;D)	Ctrl+D</translation>
    </message>
    <message>
        <source>Remove the selected faces
Delete</source>
        <translation>選択した面を削除します
削除</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Put the selected faces in front of all others
Move To Top</source>
        <translation>選択した面をほかのすべての面より前にします
最前面へ移動</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Move the selected faces one place forward
Up</source>
        <translation>選択した面を1つ前にします
前面へ移動</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>Move the selected faces one place back
Down</source>
        <translation>選択した面を1つ後ろにします
背面へ移動</translation>
    </message>
    <message>
        <source>Move To Bottom</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Put the selected faces behind all others
Move To Bottom</source>
        <translation>選択した面をほかのすべての面より後ろにします
最背面へ移動</translation>
    </message>
    <message>
        <source>Internal Structure</source>
        <translation>内部構造</translation>
    </message>
    <message>
        <source>Show the faces as they were drawn
Internal Structure</source>
        <translation>面を描いたとおりに表示します
内部構造</translation>
    </message>
    <message>
        <source>Finished Design Preview</source>
        <translation>完成イメージ</translation>
    </message>
    <message>
        <source>Show the pop-up as the cut sheet forms it
Finished Design Preview</source>
        <translation>切り抜いた紙が実際に作るポップアップを表示します
完成イメージ</translation>
    </message>
    <message>
        <source>&amp;Reset View</source>
        <translation>視点を元に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Return the camera to its start position
Reset View</source>
        <translation>カメラを最初の位置に戻します
視点を元に戻す</translation>
    </message>
    <message>
        <source>Orthogonal Projection	Ctrl+R</source>
        <translation>平行投影	Ctrl+R</translation>
    </message>
    <message>
        <source>Switch between parallel and perspective projection
Orthogonal Projection</source>
        <translation>平行投影と透視投影を切り替えます
平行投影</translation>
    </message>
    <message>
        <source>&amp;View Info</source>
        <translation>視点の情報(&amp;V)</translation>
    </message>
    <message>
        <source>Set the view angles and scale as numbers
View Info</source>
        <translation>視点の角度と拡大率を数値で設定します
視点の情報</translation>
    </message>
    <message>
        <source>&amp;Show Reference Image</source>
        <translation>下絵を表示(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide the reference pictures
Show Reference Image</source>
        <translation>下絵の表示・非表示を切り替えます
下絵を表示</translation>
    </message>
    <message>
        <source>Open/Close &amp;Animation</source>
        <translation>開閉アニメーション(&amp;A)</translation>
    </message>
    <message>
        <source>Open and close the card
Animation</source>
        <translation>カードを開いたり閉じたりします
アニメーション</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>ツールバーを表示(&amp;T)</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toolbar</source>
        <translation>ツールバーの表示・非表示を切り替えます
ツールバー</translation>
    </message>
    <message>
        <source>Make Grid &amp;Smaller	Ctrl+K</source>
        <translation>グリッドを細かく(&amp;S)	Ctrl+K</translation>
    </message>
    <message>
        <source>Make Grid Smaller
Make Grid Smaller</source>
        <translation>グリッドを細かくします
グリッドを細かく</translation>
    </message>
    <message>
        <source>Make Grid &amp;Larger	Ctrl+L</source>
        <translation>グリッドを粗く(&amp;L)	Ctrl+L</translation>
    </message>
    <message>
        <source>Make Grid Larger
Make Grid Larger</source>
        <translation>グリッドを粗くします
グリッドを粗く</translation>
    </message>
    <message>
        <source>&amp;Hide Edit Plane	Ctrl+H</source>
        <translation>編集面を隠す(&amp;H)	Ctrl+H</translation>
    </message>
    <message>
        <source>Hide or show the edit plane
Hide Edit Plane</source>
        <translation>編集面の表示・非表示を切り替えます
編集面を隠す</translation>
    </message>
    <message>
        <source>&amp;Grid Size...</source>
        <translation>グリッドの間隔(&amp;G)...</translation>
    </message>
    <message>
        <source>Set the grid of the edit plane
Grid Size</source>
        <translation>編集面のグリッドの間隔を設定します
グリッドの間隔</translation>
    </message>
    <message>
        <source>C&amp;olors...</source>
        <translation>色(&amp;O)...</translation>
    </message>
    <message>
        <source>Choose the colours of the view
Colors</source>
        <translation>表示の色を選びます
色</translation>
    </message>
    <message>
        <source>&amp;Reference Image...</source>
        <translation>下絵(&amp;R)...</translation>
    </message>
    <message>
        <source>Lay pictures on the back and the base for tracing
Reference Image</source>
        <translation>なぞり描き用の画像を背面と底面の板に置きます
下絵</translation>
    </message>
    <message>
        <source>&amp;Size of the Card...</source>
        <translation>カードのサイズ(&amp;S)...</translation>
    </message>
    <message>
        <source>Change the size of the card and keep the design
Size of the Card</source>
        <translation>デザインはそのままでカードのサイズを変えます
カードのサイズ</translation>
    </message>
    <message>
        <source>Language...</source>
        <translation>言語(&amp;L)...</translation>
    </message>
    <message>
        <source>Choose the language of the program
Language</source>
        <translation>表示する言語を選びます
言語</translation>
    </message>
    <message>
        <source>&amp;Open Online Help Page...</source>
        <translation>オンラインヘルプを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open the how-to page in the web browser
Online Help</source>
        <translation>使い方のページをウェブブラウザーで開きます
オンラインヘルプ</translation>
    </message>
    <message>
        <source>&amp;Check for application updates...</source>
        <translation>アップデートの確認(&amp;C)...</translation>
    </message>
    <message>
        <source>Ask whether a newer version of Vornel is out
Check for Updates</source>
        <translation>Vornel の新しいバージョンが出ているか確かめます
アップデートの確認</translation>
    </message>
    <message>
        <source>&amp;Version Info...</source>
        <translation>バージョン情報(&amp;V)...</translation>
    </message>
    <message>
        <source>Show the version of Vornel
Version Info</source>
        <translation>Vornel のバージョンを表示します
バージョン情報</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 への変更を保存しますか？</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか？</translation>
    </message>
    <message>
        <source>Vornel could not be started again. Please start it yourself to see the new language.</source>
        <translation>Vornel を再起動できませんでした。新しい言語で表示するには、手動で起動し直してください。</translation>
    </message>
    <message>
        <source>Error: Create Font Failed</source>
        <translation>エラー: フォントを作成できませんでした</translation>
    </message>
    <message>
        <source>Error: Set Font Failed</source>
        <translation>エラー: フォントを設定できませんでした</translation>
    </message>
    <message>
        <source>Error: GetGlyphOutline Failed</source>
        <translation>エラー: 文字の輪郭を取得できませんでした</translation>
    </message>
    <message>
        <source>&amp;Design Check</source>
        <translation>デザインチェック(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Sheet</source>
        <translation>展開図(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide the flat sheet with its cuts and folds
Sheet</source>
        <translation>切り込みと折り線の入った展開図を表示または非表示にします
展開図</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>展開図</translation>
    </message>
    <message>
        <source>Show whether the card will stand and what may keep it from standing
Design Check</source>
        <translation>カードが立つかどうかと、立たない原因を表示します
デザインチェック</translation>
    </message>
    <message>
        <source>Whether the card will stand: click to see the design check</source>
        <translation>カードが立つかどうか: クリックするとデザインチェックを表示します</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit	Ctrl+F</source>
        <translation>全体を表示(&amp;Z)	Ctrl+F</translation>
    </message>
    <message>
        <source>Show the whole card as large as the view allows
Zoom to Fit</source>
        <translation>カード全体をビューいっぱいに表示します
全体を表示</translation>
    </message>
    <message>
        <source>Import 3D &amp;Model...</source>
        <translation>3Dモデルの読み込み(&amp;M)...</translation>
    </message>
    <message>
        <source>Make faces that stand from a 3D model (OBJ, STL, PLY, glTF, OFF, 3MF, DAE and more)
Import 3D Model</source>
        <translation>3Dモデル（OBJ、STL、PLY、glTF、OFF、3MF、DAE など）から立つ面を作ります
3Dモデルの読み込み</translation>
    </message>
    <message>
        <source>Import &amp;Depth Picture...</source>
        <translation>奥行き画像の読み込み(&amp;D)...</translation>
    </message>
    <message>
        <source>Make faces that stand from a grayscale picture, white nearest the viewer
Import Depth Picture</source>
        <translation>グレースケールの画像（白が最も手前）から立つ面を作ります
奥行き画像の読み込み</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>3D models</source>
        <translation>3Dモデル</translation>
    </message>
    <message>
        <source>%1 × %2 × %3 (width × depth × height, in the model&apos;s units)</source>
        <translation>%1 × %2 × %3（幅 × 奥行き × 高さ、モデルの単位）</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 ピクセル</translation>
    </message>
    <message>
        <source>Stopped: the card shows the faces of the options before. Try a larger step.</source>
        <translation>中断しました。カードには前の設定の面が表示されています。刻みを大きくしてみてください。</translation>
    </message>
</context>
<context>
    <name>CNewVersionNoticeDialog</name>
    <message>
        <source>Update Information</source>
        <translation>アップデート情報</translation>
    </message>
    <message>
        <source>A new version of the software has been released.
 Would you like to open the web page?</source>
        <translation>ソフトウェアの新しいバージョンが公開されています。
ウェブページを開きますか？</translation>
    </message>
    <message>
        <source>Do not show this dialog in the future.</source>
        <translation>今後このダイアログを表示しない</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>COutLineDialog</name>
    <message>
        <source>Output Lines</source>
        <translation>出力する線</translation>
    </message>
    <message>
        <source>Cut Line</source>
        <translation>切り線</translation>
    </message>
    <message>
        <source>Mountain Line</source>
        <translation>山折り線</translation>
    </message>
    <message>
        <source>Valley Line</source>
        <translation>谷折り線</translation>
    </message>
</context>
<context>
    <name>CPrintSettingDialog</name>
    <message>
        <source>Print Setting</source>
        <translation>印刷の設定</translation>
    </message>
    <message>
        <source>Flip the Pattern</source>
        <translation>展開図を左右反転する</translation>
    </message>
    <message>
        <source>Adjust scale to fit the sheet</source>
        <translation>用紙に合わせて拡大・縮小する</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>CScaleDialog</name>
    <message>
        <source>Change size</source>
        <translation>サイズの変更</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>%</source>
        <translation>％</translation>
    </message>
</context>
<context>
    <name>CSelectLanguageDialog</name>
    <message>
        <source>Select Language</source>
        <translation>言語の選択</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語 (English)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語 (Japanese)</translation>
    </message>
</context>
<context>
    <name>CViewInfoDialog</name>
    <message>
        <source>View Info</source>
        <translation>視点の情報</translation>
    </message>
    <message>
        <source>Angle(Vertical)</source>
        <translation>角度（縦）</translation>
    </message>
    <message>
        <source>Angle(Horiz.)</source>
        <translation>角度（横）</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DesignCheckPanel</name>
    <message>
        <source>Design Check</source>
        <translation>デザインチェック</translation>
    </message>
    <message>
        <source>Minimum width of paper:</source>
        <translation>紙の最小幅:</translation>
    </message>
    <message>
        <source>Paper narrower than this is reported as too thin to cut.</source>
        <translation>これより細い紙は、細すぎて切れないと報告します。</translation>
    </message>
    <message>
        <source>This piece falls out when cut: nothing folds it to the card.</source>
        <translation>このパーツは切ると抜け落ちます: カードに折り目でつながっていません。</translation>
    </message>
    <message>
        <source>This piece swings on a single fold: nothing holds it upright, so it will not stand where it is drawn.</source>
        <translation>このパーツは 1 本の折り目だけでぶら下がっています: 支えがないため、描いた位置には立ちません。</translation>
    </message>
    <message>
        <source>This piece is folded on more than one line, yet nothing holds it in shape: it can shift as the card opens. Stiff paper and sharp creases often hold it anyway.</source>
        <translation>このパーツは複数の折り目でつながっていますが、形を保つ支えがありません: カードを開くときにずれることがあります。硬い紙としっかりした折り目なら、たいていはそのまま保てます。</translation>
    </message>
    <message>
        <source>This piece sticks out of the closed card by %1 mm.</source>
        <translation>このパーツは閉じたカードから %1 mm はみ出します。</translation>
    </message>
    <message>
        <source>The paper here is only %1 mm wide: it may tear, or the knife may cut through it.</source>
        <translation>ここの紙の幅は %1 mm しかありません: 破れたり、カッターで切れてしまったりするおそれがあります。</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>エラー 1 件</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>エラー %1 件</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>警告 1 件</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>警告 %1 件</translation>
    </message>
    <message>
        <source>Stands</source>
        <translation>立ちます</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>More in the guide</source>
        <translation>ガイドで詳しく</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>注記: %1</translation>
    </message>
    <message>
        <source>Stands (1 flap)</source>
        <translation>立ちます (フラップ 1 枚)</translation>
    </message>
    <message>
        <source>Stands (%1 flaps)</source>
        <translation>立ちます (フラップ %1 枚)</translation>
    </message>
    <message>
        <source>Face %1 is hidden by later faces: they take all of its paper, or all but a strip narrower than the minimum width.</source>
        <translation>面 %1 は後の面に隠されています: その紙のすべて、または最小幅より細い帯を除くすべてを後の面が取っています。</translation>
    </message>
    <message>
        <source>To mend it, move it up in the order.</source>
        <translation>直すには、この面を順序の上へ移動してください。</translation>
    </message>
    <message>
        <source>This piece is a flap in an opening: it swings on its fold, as a door or a window does.</source>
        <translation>この部品は開口部のフラップです: ドアや窓のように折り目で開閉します。</translation>
    </message>
    <message>
        <source>This paper is the inside of a hole: it drops out when cut, as the hole asks.</source>
        <translation>この紙は穴の内側です: 穴のとおり、切ると抜け落ちます。</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>the card size or the grid is damaged</source>
        <translation>カードのサイズかグリッドの値が壊れています</translation>
    </message>
    <message>
        <source>a count does not fit the rest of the file (it is cut short or damaged)</source>
        <translation>個数の値がファイルの残りと合いません（途中で切れているか壊れています）</translation>
    </message>
    <message>
        <source>a number is damaged</source>
        <translation>数値が壊れています</translation>
    </message>
    <message>
        <source>the path of a reference picture is damaged</source>
        <translation>下絵のパスが壊れています</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>ヘッダーの途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>it cannot be read as a design</source>
        <translation>デザインとして読み込めません</translation>
    </message>
    <message>
        <source>The path of this picture is too long to be kept in the design file; the design was saved without it:
</source>
        <translation>この画像のパスは長すぎてデザインファイルに記録できないため、画像なしでデザインを保存しました:
</translation>
    </message>
    <message>
        <source>the card is %1 x %2 mm, larger than any card (at most %3 mm a side)</source>
        <translation>カードが %1 x %2 mm で、扱える大きさを超えています（1辺は最大 %3 mm）</translation>
    </message>
    <message>
        <source>the grid of %1 mm is out of range (%2 mm to %3 m)</source>
        <translation>グリッドの間隔 %1 mm が範囲外です（%2 mm～%3 m）</translation>
    </message>
    <message>
        <source>a reference picture lies more than %1 m away</source>
        <translation>下絵が %1 m より遠くにあります</translation>
    </message>
    <message>
        <source>a face lies more than %1 m away</source>
        <translation>面が %1 m より遠くにあります</translation>
    </message>
    <message>
        <source>a point lies more than %1 m away</source>
        <translation>点が %1 m より遠くにあります</translation>
    </message>
    <message>
        <source>the file ends too early (it is cut short)</source>
        <translation>ファイルが途中で終わっています（切れています）</translation>
    </message>
    <message>
        <source>version %1.%2 is not a version this program reads</source>
        <translation>バージョン %1.%2 はこのプログラムで読み込めるバージョンではありません</translation>
    </message>
    <message>
        <source>it is not a Vornel design file</source>
        <translation>Vornel のデザインファイルではありません</translation>
    </message>
    <message>
        <source>%1 planes lie within %2 mm of each other, more than %3</source>
        <translation>%2 mm 以内に並ぶ面が %1 枚あり、上限の %3 を超えています</translation>
    </message>
    <message>
        <source>%1 points lie within %2 mm of other points, more than %3</source>
        <translation>他の点から %2 mm 以内にある点が %1 個あり、上限の %3 を超えています</translation>
    </message>
    <message>
        <source>a line along the fold and one across it each cross more than %1 sides of thin faces</source>
        <translation>折り目に沿った線と折り目を横切る線が、どちらも細い面の辺を %1 本より多く横切っています</translation>
    </message>
    <message>
        <source>the design cuts the sheet into more than %1 pieces</source>
        <translation>デザインが用紙を %1 個を超えるパーツに分けています</translation>
    </message>
    <message>
        <source>Some faces of the design are left out.</source>
        <translation>デザインの一部の面が除かれました。</translation>
    </message>
    <message>
        <source>a face turns from falling to rising more than %1 times</source>
        <translation>面の輪郭が下りから上りに転じる回数が上限の %1 を超えています</translation>
    </message>
    <message>
        <source>a face has %1 points, more than %2 (an empty loop counts as one)</source>
        <translation>面の点の数が %1 で、上限の %2 を超えています（空のループは 1 点と数えます）</translation>
    </message>
    <message>
        <source>the design has %1 points, more than %2 (an empty loop or face counts as one)</source>
        <translation>デザインの点の数が %1 で、上限の %2 を超えています（空のループや面は 1 点と数えます）</translation>
    </message>
    <message>
        <source>%1 face(s) of the design have no area left and are left out of the card and its pattern, the first being face %2: their loops cancel each other or their points lie closer together than a nanometre</source>
        <translation>デザインの %1 枚の面は面積が残らないため、カードと型紙から除かれました（最初は面 %2）。ループが互いに打ち消し合っているか、点どうしが 1 ナノメートルより近くにあります</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>EditPlaneField</name>
    <message>
        <source>Depth:</source>
        <translation>奥行き:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Where the edit plane stands: its depth from the back, or its height above the base. Type a value and press Enter to move it there.</source>
        <translation>編集面の位置です。垂直のときは背面からの奥行き、水平のときは台紙からの高さです。値を入力して Enter を押すとそこへ移動します。</translation>
    </message>
</context>
<context>
    <name>FindingMends</name>
    <message>
        <source>To mend it, let the piece reach the base, the back or a face it can fold to.</source>
        <translation>直すには、部品を台紙か背面、または折り目でつながる面まで届かせてください。</translation>
    </message>
    <message>
        <source>To mend it, give the piece a second fold on another line, such as a top that reaches back to the back.</source>
        <translation>直すには、別の線にもう一つ折り目を付けてください。たとえば背面まで届く上面です。</translation>
    </message>
    <message>
        <source>To mend it, add a second column beside it, such as a box step whose top folds to the back.</source>
        <translation>直すには、横にもう一列加えてください。たとえば上面が背面に折れる箱型の段です。</translation>
    </message>
    <message>
        <source>To mend it, make the piece lower or bring it nearer the back, or make the card higher.</source>
        <translation>直すには、部品を低くするか背面に近づけるか、カードを高くしてください。</translation>
    </message>
    <message>
        <source>To mend it, widen the paper there or move the faces that pinch it, or lower the minimum width.</source>
        <translation>直すには、その部分の紙を広げるか挟んでいる面を動かすか、最小幅を下げてください。</translation>
    </message>
    <message>
        <source>To mend it, move the face up in the order.</source>
        <translation>直すには、この面を順序の上へ移動してください。</translation>
    </message>
    <message>
        <source>Nothing to mend: the flap opens and closes as a door or a window does.</source>
        <translation>直す必要はありません: フラップはドアや窓のように開閉します。</translation>
    </message>
    <message>
        <source>Nothing to mend: the paper drops out through its hole, as the hole asks.</source>
        <translation>直す必要はありません: この紙は穴のとおり抜け落ちます。</translation>
    </message>
</context>
<context>
    <name>GeneratedDesign</name>
    <message>
        <source>At a step of %1 mm the model makes no step at all: make it larger or the step smaller.</source>
        <translation>%1 mm の段ではモデルから段がひとつもできません。モデルを大きくするか、段を小さくしてください。</translation>
    </message>
    <message>
        <source>No part of the model is as wide as the narrowest paper that can be cut (%1 mm): make it larger.</source>
        <translation>モデルのどの部分も、切り抜ける最も細い紙の幅 (%1 mm) に届きません。モデルを大きくしてください。</translation>
    </message>
    <message>
        <source>Cannot read the 3D model %1: %2</source>
        <translation>3D モデル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot read the depth picture %1: %2</source>
        <translation>奥行き画像 %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>The 3D model %1 has no surfaces to make a card of: it holds no triangles.</source>
        <translation>3D モデル %1 にはカードにできる面がありません: 三角形をひとつも含んでいません。</translation>
    </message>
    <message>
        <source>The bottom cut leaves nothing of the model: make it lower.</source>
        <translation>底の切り取りでモデルが何も残りません。切り取る高さを下げてください。</translation>
    </message>
    <message>
        <source>The bottom cut leaves nothing of the picture: make it lower.</source>
        <translation>底の切り取りで画像が何も残りません。切り取る高さを下げてください。</translation>
    </message>
    <message>
        <source>The depth picture %1 is all of one colour: it shows no relief to make a card of.</source>
        <translation>奥行き画像 %1 は全体が一色です: カードにできる起伏がありません。</translation>
    </message>
    <message>
        <source>The depth white stands for is as deep as the card is high: the closed card cannot hold it. Make it less deep.</source>
        <translation>白が表す奥行きがカードの高さと同じかそれ以上で、閉じたカードに収まりません。奥行きを浅くしてください。</translation>
    </message>
    <message>
        <source>The model has no width across the card: choose another up axis or turn.</source>
        <translation>モデルにカードの横方向の幅がありません。別の上方向か回転を選んでください。</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>The HTTP library could not be started.</source>
        <translation>HTTP ライブラリを開始できませんでした。</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Switch Edit Plane	Space</source>
        <translation>編集面の切り替え	Space</translation>
    </message>
    <message>
        <source>Edit Mode	Ctrl+Space</source>
        <translation>編集モード	Ctrl+Space</translation>
    </message>
    <message>
        <source>Change &amp;Order of Selected Polygons</source>
        <translation>選択した面の順序を変更(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>Edit &amp;Plane</source>
        <translation>編集面(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>PageLegend</name>
    <message>
        <source>Pattern at actual size</source>
        <translation>展開図は実寸です</translation>
    </message>
    <message>
        <source>Pattern at %1 % of actual size</source>
        <translation>展開図は実寸の %1 % です</translation>
    </message>
    <message>
        <source>Mountain fold</source>
        <translation>山折り</translation>
    </message>
    <message>
        <source>Valley fold</source>
        <translation>谷折り</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り線</translation>
    </message>
</context>
<context>
    <name>PatternBitmap</name>
    <message>
        <source>The bitmap of this card would be %1 x %2 pixels, more than can be made (at most %3 pixels a side and %4 MB). Please choose a smaller width.</source>
        <translation>このカードのビットマップは %1 x %2 ピクセルになり、作成できる大きさ（1辺最大 %3 ピクセル、%4 MB まで）を超えます。幅を小さくしてください。</translation>
    </message>
    <message>
        <source>there is no bitmap of the pattern to write</source>
        <translation>書き出す展開図のビットマップがありません</translation>
    </message>
</context>
<context>
    <name>PatternPdf</name>
    <message>
        <source>the margins leave no room for the pattern on this paper</source>
        <translation>この用紙では余白が大きすぎて展開図が入りません</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>ページを描けませんでした</translation>
    </message>
</context>
<context>
    <name>PatternPrinter</name>
    <message>
        <source>The margins leave no room for the pattern on this paper. Please choose a smaller margin or a larger paper.</source>
        <translation>この用紙では余白が大きすぎて展開図を印刷できません。余白を小さくするか、大きな用紙を選んでください。</translation>
    </message>
    <message>
        <source>The pattern could not be printed.</source>
        <translation>展開図を印刷できませんでした。</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>空のファイルです</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>%1 MB より大きいファイルです</translation>
    </message>
</context>
<context>
    <name>PointUnderMouse</name>
    <message>
        <source>x %1  height %2   (vertical plane at depth %3 mm)</source>
        <translation>x %1  高さ %2   （奥行き %3 mm の垂直の編集面）</translation>
    </message>
    <message>
        <source>x %1  depth %2   (horizontal plane at height %3 mm)</source>
        <translation>x %1  奥行き %2   （高さ %3 mm の水平の編集面）</translation>
    </message>
    <message>
        <source>   mirrored at x %1</source>
        <translation>   鏡像は x %1</translation>
    </message>
    <message>
        <source>   length %1 mm</source>
        <translation>   長さ %1 mm</translation>
    </message>
</context>
<context>
    <name>ReferenceImage</name>
    <message>
        <source>Error: Unable to read the picture in this file.
</source>
        <translation>エラー: このファイルの画像を読み込めません。
</translation>
    </message>
    <message>
        <source>Error: memory allocation failed.</source>
        <translation>エラー: メモリを確保できませんでした。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 was not read: %2. Vornel starts with its default settings and leaves the file as it is; settings changed now are not saved.</source>
        <translation>設定ファイル %1 を読み込みませんでした: %2。Vornel は既定の設定で起動し、このファイルはそのままにします。これから変更した設定は保存されません。</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Failed to obtain software update information</source>
        <translation>ソフトウェアのアップデート情報を取得できませんでした</translation>
    </message>
    <message>
        <source>Format error of the software update information</source>
        <translation>ソフトウェアのアップデート情報の形式が正しくありません</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>The user guide was not found. It belongs here:
%1</source>
        <translation>ユーザーガイドが見つかりません。本来の場所:
%1</translation>
    </message>
    <message>
        <source>No web browser could show the user guide. Open this page in one:
%1</source>
        <translation>ユーザーガイドを表示できるウェブブラウザーがありません。次のページをブラウザーで開いてください:
%1</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Opening the design...</source>
        <translation>デザインを開いています...</translation>
    </message>
    <message>
        <source>Working out the paper pieces...</source>
        <translation>紙のパーツを求めています...</translation>
    </message>
    <message>
        <source>Making the cutting pattern...</source>
        <translation>カットパターンを作成しています...</translation>
    </message>
    <message>
        <source>Writing the pattern...</source>
        <translation>パターンを書き出しています...</translation>
    </message>
    <message>
        <source>Writing the file...</source>
        <translation>ファイルを書き込んでいます...</translation>
    </message>
    <message>
        <source>Reading the 3D model...</source>
        <translation>3Dモデルを読み込んでいます...</translation>
    </message>
    <message>
        <source>Making the faces...</source>
        <translation>面を作っています...</translation>
    </message>
</context>
<context>
    <name>strings</name>
    <message>
        <source>Vornel

Vornel


vornel.Document
Vornel Document</source>
        <comment>128</comment>
        <translation>Vornel

Vornel


vornel.Document
Vornel ドキュメント</translation>
    </message>
    <message>
        <source>A new version of the software has been released.
 Would you like to open the web page?</source>
        <comment>144</comment>
        <translation>ソフトウェアの新しいバージョンが公開されています。
ウェブページを開きますか？</translation>
    </message>
    <message>
        <source>No updates available. This application is the latest version.</source>
        <comment>145</comment>
        <translation>アップデートはありません。このアプリケーションは最新バージョンです。</translation>
    </message>
    <message>
        <source>Check for new updates?
(Connect to the internet)</source>
        <comment>146</comment>
        <translation>新しいアップデートを確認しますか？
（インターネットに接続します）</translation>
    </message>
    <message>
        <source>Failed to get update info.</source>
        <comment>147</comment>
        <translation>アップデート情報を取得できませんでした。</translation>
    </message>
    <message>
        <source>Do you want to check for updates each time at startup?</source>
        <comment>148</comment>
        <translation>起動するたびにアップデートを確認しますか？</translation>
    </message>
    <message>
        <source>UI language has been changed.
Application will restart to reflect the changes.</source>
        <comment>156</comment>
        <translation>表示言語を変更しました。
変更を反映するため、アプリケーションを再起動します。</translation>
    </message>
    <message>
        <source>Error: Unable to open the file.</source>
        <comment>157</comment>
        <translation>エラー: ファイルを開けません。</translation>
    </message>
    <message>
        <source>Error: Unable to open clipboard.</source>
        <comment>163</comment>
        <translation>エラー: クリップボードを開けません。</translation>
    </message>
    <message>
        <source>Error: Unable to clear clipboard.</source>
        <comment>164</comment>
        <translation>エラー: クリップボードを空にできません。</translation>
    </message>
    <message>
        <source>Error: Unable to set data to clipboard.</source>
        <comment>165</comment>
        <translation>エラー: クリップボードにデータを設定できません。</translation>
    </message>
    <message>
        <source>Vornel (*.vnl)|*.vnl||</source>
        <comment>168</comment>
        <translation>Vornel デザイン (*.vnl)|*.vnl||</translation>
    </message>
    <message>
        <source>Vornel (*.vnl)|*.vnl||</source>
        <comment>169</comment>
        <translation>Vornel デザイン (*.vnl)|*.vnl||</translation>
    </message>
    <message>
        <source>SVG file (*.svg)|*.svg|DXF file (*.dxf)|*.dxf|BMP file (*.bmp)|*.bmp|EPS file (*.eps)|*.eps||</source>
        <comment>170</comment>
        <translation>SVG ファイル (*.svg)|*.svg|DXF ファイル (*.dxf)|*.dxf|BMP ファイル (*.bmp)|*.bmp|EPS ファイル (*.eps)|*.eps||</translation>
    </message>
    <message>
        <source>Cutting machine SVG (*.svg)|*.svg|HPGL file (*.plt)|*.plt||</source>
        <comment>171</comment>
        <translation>カッティングマシン用 SVG (*.svg)|*.svg|HPGL ファイル (*.plt)|*.plt||</translation>
    </message>
    <message>
        <source>Image File(*.bmp, *.jpg, *.jpeg, *.png)|*.bmp;*.jpg;*.jpeg;*.png||</source>
        <comment>172</comment>
        <translation>画像ファイル (*.bmp, *.jpg, *.jpeg, *.png)|*.bmp;*.jpg;*.jpeg;*.png||</translation>
    </message>
    <message>
        <source>This file is formatted into too old version.
 This aplication can not read.</source>
        <comment>178</comment>
        <translation>このファイルは古すぎるバージョンの形式です。
このアプリケーションでは読み込めません。</translation>
    </message>
    <message>
        <source>The version of this application is lower than that of this data.
Please get the latest application.</source>
        <comment>179</comment>
        <translation>このアプリケーションのバージョンはデータのバージョンより古いです。
最新のアプリケーションを入手してください。</translation>
    </message>
    <message>
        <source>The version of this application is lower than that of this data.
A part of the data may be missed.
Please get the latest application.</source>
        <comment>180</comment>
        <translation>このアプリケーションのバージョンはデータのバージョンより古いです。
データの一部が失われる可能性があります。
最新のアプリケーションを入手してください。</translation>
    </message>
    <message>
        <source>L:Design | R-Drag:Rotate | Up/Down:Move Edit Plane | Space:Switch Edit Plane | Wheel:zoom | Left/Right Move Mirror</source>
        <comment>181</comment>
        <translation>左クリック:デザイン | 右ドラッグ:回転 | ↑/↓:編集面の移動 | スペース:編集面の切り替え | ホイール:ズーム | ←/→:ミラー面の移動</translation>
    </message>
    <message>
        <source>No Title</source>
        <comment>182</comment>
        <translation>無題</translation>
    </message>
    <message>
        <source>w%d h%d grid%.2f    </source>
        <comment>183</comment>
        <translation>幅%d 高さ%d グリッド%.2f    </translation>
    </message>
    <message>
        <source>https://www.orlith.example/vornel/howto/</source>
        <comment>185</comment>
        <translation>https://www.orlith.example/vornel/ja/howto/</translation>
    </message>
    <message>
        <source>Error: Invalid file type.</source>
        <comment>186</comment>
        <translation>エラー: ファイルの種類が正しくありません。</translation>
    </message>
    <message>
        <source>Error: Failed to save.</source>
        <comment>187</comment>
        <translation>エラー: 保存できませんでした。</translation>
    </message>
    <message>
        <source>Unable to find image file.</source>
        <comment>188</comment>
        <translation>画像ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>A part of model may drop out.</source>
        <comment>190</comment>
        <translation>モデルの一部が欠ける可能性があります。</translation>
    </message>
    <message>
        <source>Please select line type.</source>
        <comment>191</comment>
        <translation>線の種類を選んでください。</translation>
    </message>
    <message>
        <source>Please specify the value between 0.2 and 20.</source>
        <comment>195</comment>
        <translation>0.2 から 20 までの値を指定してください。</translation>
    </message>
    <message>
        <source>Vornel</source>
        <comment>57344</comment>
        <translation>ヴォルネル</translation>
    </message>
</context>
</TS>
