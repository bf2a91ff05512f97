#include "app/CVornelApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName("orlith");
    QApplication::setApplicationName("vornel");
    // The command line is not read: every start shows a new untitled card.
    CVornelApp vornel;
    vornel.start();
    return QApplication::exec();
}
