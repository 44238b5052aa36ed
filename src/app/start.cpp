#include "app/start.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QSettings>
#include <QStringList>
#include <string>
#include <thread>
#include <vector>

#include "files/write_targets.h"
#include "platform/folders.h"
#include "platform/qt/dbus_conversation.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/session_bus.h"
#include "shell/application.h"

namespace kv {

int StartKestrova(int argc, char** argv, const std::filesystem::path& installFolder,
                  const std::function<void(qt::QtHost&, Application&)>& built) {
    const std::filesystem::path dataFolder = DefaultDataFolder();
    // What Qt's own dialogs remember (the file dialog's last folder, its history and view) is kept
    // in Qt's user settings: they go into the data folder with everything else the program writes,
    // not into the user's configuration folder. Set before anything reads Qt's settings.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope,
                           QFile::decodeName(QByteArray::fromStdString(dataFolder.string())));
    }
    // Only the live link reaches the session bus: the start neither launches one nor waits for it.
    qt::SessionBusGuard sessionBus;
    QApplication app(argc, argv);
    sessionBus.Release();
    // Forms hide rather than close, and a message box may be the only window for a moment: the
    // program ends when its last form is unloaded, not when a window closes.
    app.setQuitOnLastWindowClosed(false);
    // The fonts the system offers, the face that stands in for the dialog face, and the image
    // readers are gathered on threads of their own while the program builds its forms: the first
    // window's text and its menu bar's icon need them. (Qt's fonts and image readers may be used
    // from another thread.)
    std::jthread face([dpi = qt::ScreenLogicalDpi()] {
        qt::ChooseDialogFace(dpi);  // reads the font list on its way
    });
    std::jthread imageReaders([] { (void)QImageReader::supportedImageFormats(); });
    qt::QtHost host;
    host.SetAppTitle("Kestrova");
    host.SetQuitWhenAllUnloaded(true);
    // The live link to the data logger rides on the user's session bus.
    qt::DBusConversation loggerLink;
    Application program(host, installFolder, dataFolder, &loggerLink);
    // A print to a file takes the decision every write on a name a person gave takes.
    host.SetWriteTargetCheck(
        [&model = program.TheModel()](const std::string& path) { return RefusedExportTarget(model, path); });
    face.join();
    imageReaders.join();
    if (built) built(host, program);
    // The command line without the program's name.
    std::vector<std::string> arguments;
    const QStringList all = QApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(all[i].toLocal8Bit().toStdString());
    bool started = false;
    host.Run([&] { started = program.Run(arguments); });
    // A second copy on a data folder in use has said so and ends here.
    if (!started) return 1;
    return app.exec();
}

}  // namespace kv
