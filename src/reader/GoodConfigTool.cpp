// Writes the main window's tool configuration "good.cfg" into a folder (the
// program folder of a build), from which the restore command rebuilds the
// tools and bars.
#include "reader/MainToolSet.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: " << args.value(0) << " <folder>\n";
        return 2;
    }
    if (!MainToolSet::writeGoodConfig(args.at(1))) {
        QTextStream(stderr) << "can't write " << MainToolSet::goodConfigName() << " in " << args.at(1) << "\n";
        return 1;
    }
    return 0;
}
