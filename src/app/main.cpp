#include "app/CVornelApp.h"
#include "app/StartArguments.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Usage and version need no display, so they are answered before the
    // window system is touched.
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw.push_back(QString::fromLocal8Bit(argv[i]));
    const StartArguments early = parseStartArguments(raw);
    if (early.help) {
        std::fputs(startUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (early.version) {
        std::puts("vornel " VORNEL_VERSION);
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setOrganizationName("orlith");
    QApplication::setApplicationName("vornel");
    QApplication::setApplicationVersion(VORNEL_VERSION);
    // What is left once Qt has taken its own options (-platform and the like).
    const StartArguments args = parseStartArguments(QApplication::arguments().mid(1));
    if (!args.error.isEmpty()) {
        std::fprintf(stderr, "%s\n\n%s", args.error.toLocal8Bit().constData(), startUsage().toLocal8Bit().constData());
        return 2;
    }
    CVornelApp vornel;
    vornel.start(args.designPath);
    vornel.checkForUpdatesOnceShown();
    return QApplication::exec();
}
