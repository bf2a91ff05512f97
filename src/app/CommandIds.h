#pragma once

// Numbers of the menu, toolbar and accelerator commands. They are part of the
// program's resources (the Japanese catalog and the status prompts refer to
// them) and keep their values.
namespace cmd {

enum Id : int {
    // File
    NewFile = 57600,
    Open = 57601,
    Save = 57603,
    SaveAs = 57604,
    ExportPattern = 32772,
    Print = 57607,
    PrintPreview = 57609,
    PrinterSetting = 57606,
    ImportModel = 32894,
    ImportDepthPicture = 32895,
    RecentFile1 = 57616,  // first entry of the recent-file list, 57616..57619
    Exit = 57665,

    // Edit
    EditPlaneVertical = 32794,
    EditPlaneHorizontal = 32795,
    ModePolygon = 32805,
    ModeRectangle = 32863,
    ModeOpening = 32806,
    ModeTrim = 32864,
    ModeSelectFaces = 32832,
    ModeMoveVertex = 32856,
    ModeSubdivide = 32858,
    ModeEditFrontImage = 32826,
    ModeEditTopImage = 32828,
    MirrorEdit = 32820,
    InputTextShape = 32860,
    ScaleSelection = 32850,
    CopySelection = 32839,
    CutSelection = 32840,
    PastePolygons = 32841,
    DeleteSelection = 32842,
    MoveToTop = 32854,
    MoveUp = 32852,
    MoveDown = 32853,
    MoveToBottom = 32855,
    Undo = 57643,
    Redo = 57644,
    CopyPatternToClipboard = 32790,

    // View
    InternalStructure = 32835,
    FinishedDesignPreview = 32836,
    ResetView = 32788,
    OrthogonalProjection = 32807,
    ViewInfo = 32812,
    ShowReferenceImage = 32830,
    OpenCloseAnimation = 32803,
    ShowToolbar = 59392,
    DesignCheck = 32890,
    SheetView = 32892,
    ZoomToFit = 32893,

    // Edit Plane
    MakeGridSmaller = 32783,
    MakeGridLarger = 32802,
    HideEditPlane = 32787,

    // Setting
    GridSize = 32817,
    Colors = 32823,
    ReferenceImage = 32829,
    SizeOfCard = 32833,
    Language = 32868,

    // Help
    OnlineHelp = 32782,
    CheckForUpdates = 32834,
    VersionInfo = 57664,

    // The standard clipboard commands of the accelerator table; the program
    // gives them no effect.
    StandardCopy = 57634,
    StandardCut = 57635,
    StandardPaste = 57637,
};

inline constexpr int kRecentFileCount = 4;

} // namespace cmd
