#include "frontends/qt/window_system.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace movra::qt {
namespace {

std::string Variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// "wayland;xcb" or "xcb:option=1": the plugins' names alone.
std::vector<std::string> PlatformNames(const std::string& platform) {
    std::vector<std::string> names;
    for (const QString& entry : QString::fromStdString(platform).split(';', Qt::SkipEmptyParts))
        names.push_back(entry.section(':', 0, 0).toStdString());
    return names;
}

bool IsWayland(const std::string& name) { return name.starts_with("wayland"); }

bool Installed(const std::vector<std::string>& installed, const std::string& name) {
    return std::find(installed.begin(), installed.end(), name) != installed.end();
}

std::string Join(const std::vector<std::string>& words, const std::string& between) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : between) + word;
    return joined;
}

std::string Named(const std::string& what, const std::string& name) {
    return what + " '" + name + "'";
}

std::string X11Display(const DisplayRequest& request) {
    return request.x11.empty() ? "X11 (DISPLAY is not set)" : Named("X11 display", request.x11);
}
// Without the variable, Wayland's clients try this one.
std::string WaylandDisplay(const DisplayRequest& request) {
    return Named("Wayland display", request.wayland.empty() ? "wayland-0" : request.wayland);
}

// A message Qt gave while the application started.
struct Message {
    QtMsgType type;
    const char *file, *function, *category;  // static strings, as Qt's contexts hold them
    int line;
    QString text;
};

// Only while the application starts: Qt's message handlers take no context
// of their own.
struct Starting {
    const DisplayRequest* request;
    QtMessageHandler previous;
    bool debugging;
    std::vector<Message> held;  // said once the start has succeeded
};
Starting* starting = nullptr;

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (starting->debugging) starting->previous(type == QtFatalMsg ? QtWarningMsg : type, context, message);
    if (type != QtFatalMsg) {
        if (!starting->debugging)
            starting->held.push_back({type, context.file, context.function, context.category, context.line, message});
        return;
    }
    // Whatever else was said is about platforms tried and failed: the one line says what matters.
    std::fputs(NoWindowSystem(*starting->request, InstalledPlatforms()).c_str(), stderr);
    std::_Exit(NoDisplayStatus);
}

}  // namespace

DisplayRequest RequestedDisplay(const cli::Arguments& arguments) {
    return {arguments.Value("platform", Variable("QT_QPA_PLATFORM")), arguments.Value("display", Variable("DISPLAY")),
            Variable("WAYLAND_DISPLAY")};
}

bool AsksForDisplay(const DisplayRequest& request) {
    return !request.platform.empty() || !request.x11.empty() || !request.wayland.empty();
}

std::vector<std::string> InstalledPlatforms() {
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths()) folders << path + "/platforms";
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH")) folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    std::vector<std::string> names;
    for (const QString& folder : folders)
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            // Read from the plugin's metadata without loading it.
            const QJsonArray keys =
                QPluginLoader(file.filePath()).metaData().value("MetaData").toObject().value("Keys").toArray();
            for (const QJsonValue& key : keys) names.push_back(key.toString().toStdString());
        }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string NoWindowSystem(const DisplayRequest& request, const std::vector<std::string>& installed) {
    // Qt's own choice: Wayland where its variable is set, X11 where its is.
    std::vector<std::string> wanted = PlatformNames(request.platform);
    if (wanted.empty()) {
        if (!request.wayland.empty()) wanted.push_back("wayland");
        if (!request.x11.empty()) wanted.push_back("xcb");
    }
    std::vector<std::string> tried, missing;
    for (const std::string& name : wanted) {
        tried.push_back(IsWayland(name) ? WaylandDisplay(request)
                        : name == "xcb" ? X11Display(request)
                                        : Named("Qt platform", name));
        if (!Installed(installed, name)) missing.push_back(name);
    }
    std::string advice = "no display server answers there: start one, or set DISPLAY or WAYLAND_DISPLAY to one that runs";
    if (std::any_of(missing.begin(), missing.end(), IsWayland))
        advice = "Qt's Wayland plugin is missing: install qt6-wayland";
    else if (Installed(missing, "xcb"))
        advice = "Qt's X11 plugin is missing: install libqt6gui6";
    else if (!missing.empty())
        advice = "no such Qt platform is installed (there are " + Join(installed, ", ") + ")";
    return "movra: cannot open a window on " + Join(tried, " or ") + ": " + advice + '\n';
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const DisplayRequest& request) {
    Starting state{&request, nullptr, qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS"), {}};
    starting = &state;
    state.previous = qInstallMessageHandler(OnStartMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(state.previous);
    starting = nullptr;
    // Qt's notes on the platforms it passed over (a missing Wayland plugin
    // where X11 then worked) are no news to the user.
    for (const Message& held : state.held)
        if (!QByteArray(held.category ? held.category : "").startsWith("qt.qpa"))
            state.previous(held.type, QMessageLogContext(held.file, held.line, held.function, held.category), held.text);
    return application;
}

}  // namespace movra::qt
