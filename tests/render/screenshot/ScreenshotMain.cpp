// Takes the picture of the main window shown in the documentation: the
// program's own windows with a design open, grabbed once the view has drawn
// it. Run by docs/make-screenshot.sh on a virtual display.
//
//   vornel-screenshot DESIGN.vnl OUTPUT.png

#include "app/CMainFrame.h"
#include "app/CVornelApp.h"
#include "view/render/CVornelView.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName("orlith");
    QApplication::setApplicationName("vornel");
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DESIGN.vnl OUTPUT.png\n", argv[0]);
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
