// Takes the pictures of the main window shown in the documentation: the
// program's own windows with a design open, grabbed once the view has drawn
// it. With --select-last the design's last face is selected in Select Faces
// mode, so the picture shows the selection box and the move handle; with
// --text the text is put in front of the design by Edit > Input Text Shape
// in DejaVu Sans at the program's first size. Run by docs/make-screenshot.sh
// on a virtual display.
//
//   vornel-screenshot DESIGN.vnl OUTPUT.png [--select-last | --text TEXT]

#include "app/CMainFrame.h"
#include "app/CVornelApp.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/dialogs/InputStringDialog.h"
#include "view/render/CVornelView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName("orlith");
    QApplication::setApplicationName("vornel");
    const QString option = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const bool selectLast = argc == 4 && option == "--select-last";
    const bool placeText = argc == 5 && option == "--text";
    if (argc != 3 && !selectLast && !placeText) {
        std::fprintf(stderr, "usage: %s DESIGN.vnl OUTPUT.png [--select-last | --text TEXT]\n", argv[0]);
        return 2;
    }
    const QString design = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    // A missing design would stop at a message box nobody can close.
    if (!QFileInfo(design).isFile()) {
        std::fprintf(stderr, "%s: no design file %s\n", argv[0], argv[1]);
        return 1;
    }

    CVornelApp vornel;
    vornel.start();
    CMainFrame& frame = vornel.mainFrame();
    frame.resize(1000, 700);
    if (!frame.openDesignFile(design))
        return 1;
    // Turned a little, so that the pop-up shows its depth.
    frame.view().camera().horizontalAngle = -25;
    if (selectLast) {
        frame.commands().action(cmd::ModeSelectFaces)->trigger();
        CardModel& model = *vornel.workspace().model;
        model.designFaces.back()->isSelected = true;
        model.collectSelection();
        frame.commands().updateStates();
    }
    if (placeText) {
        // Standing on the base in front of the design.
        vornel.workspace().model->editPlaneOffset = 50;
        const QString text = QString::fromLocal8Bit(argv[4]);
        QTimer::singleShot(0, [text] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<CInputString*>(widget); dialog && dialog->isVisible()) {
                    dialog->textField()->setText(text);
                    dialog->fontField()->setCurrentText("DejaVu Sans");
                    dialog->accept();
                }
            }
        });
        frame.commands().action(cmd::InputTextShape)->trigger();
    }
    frame.view().redraw();

    int status = 1;
    // Let the window settle and the view draw before the picture is taken.
    QTimer::singleShot(1000, [&] {
        const QImage shot = frame.grab().toImage();
        if (!shot.isNull() && shot.save(output))
            status = 0;
        else
            std::fprintf(stderr, "could not write %s\n", argv[2]);
        QApplication::exit(status);
    });
    QApplication::exec();
    return status;
}
