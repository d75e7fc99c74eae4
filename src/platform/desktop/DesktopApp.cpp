// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/DesktopApp.h"

// GIO's structures have members named after Qt's keywords.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QFile>
#include <QMimeDatabase>
#include <QStringList>

#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <memory>

namespace {

// GIO is loaded when a file or address is first opened, not at every start of the program.
struct Gio {
    decltype(&g_object_ref) object_ref = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
    decltype(&g_type_check_instance_is_a) type_check_instance_is_a = nullptr;
    decltype(&g_free) free = nullptr;
    decltype(&g_error_free) error_free = nullptr;
    decltype(&g_clear_error) clear_error = nullptr;
    decltype(&g_list_free_full) list_free_full = nullptr;
    decltype(&g_uri_parse_scheme) uri_parse_scheme = nullptr;
    decltype(&g_file_new_for_path) file_new_for_path = nullptr;
    decltype(&g_file_get_uri) file_get_uri = nullptr;
    decltype(&g_file_query_default_handler) file_query_default_handler = nullptr;
    decltype(&g_file_query_info) file_query_info = nullptr;
    decltype(&g_file_info_get_content_type) file_info_get_content_type = nullptr;
    decltype(&g_content_type_equals) content_type_equals = nullptr;
    decltype(&g_content_type_is_a) content_type_is_a = nullptr;
    decltype(&g_app_info_get_all) app_info_get_all = nullptr;
    decltype(&g_app_info_get_supported_types) app_info_get_supported_types = nullptr;
    decltype(&g_app_info_get_id) app_info_get_id = nullptr;
    decltype(&g_app_info_get_default_for_uri_scheme) app_info_get_default_for_uri_scheme = nullptr;
    decltype(&g_app_info_launch_uris) app_info_launch_uris = nullptr;
    decltype(&g_desktop_app_info_get_type) desktop_app_info_get_type = nullptr;
    decltype(&g_desktop_app_info_launch_uris_as_manager) desktop_app_info_launch_uris_as_manager = nullptr;
    /** Why GIO could not be loaded; empty when every function was found. */
    QString error;
};

template <typename Function> bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

Gio load()
{
    Gio gio;
    void* library = dlopen("libgio-2.0.so.0", RTLD_LAZY);
    if (!library) {
        gio.error = QString::fromLocal8Bit(dlerror());
        return gio;
    }
    const bool found = resolve(library, "g_object_ref", gio.object_ref)
        && resolve(library, "g_object_unref", gio.object_unref)
        && resolve(library, "g_type_check_instance_is_a", gio.type_check_instance_is_a)
        && resolve(library, "g_free", gio.free) && resolve(library, "g_error_free", gio.error_free)
        && resolve(library, "g_clear_error", gio.clear_error)
        && resolve(library, "g_list_free_full", gio.list_free_full)
        && resolve(library, "g_uri_parse_scheme", gio.uri_parse_scheme)
        && resolve(library, "g_file_new_for_path", gio.file_new_for_path)
        && resolve(library, "g_file_get_uri", gio.file_get_uri)
        && resolve(library, "g_file_query_default_handler", gio.file_query_default_handler)
        && resolve(library, "g_file_query_info", gio.file_query_info)
        && resolve(library, "g_file_info_get_content_type", gio.file_info_get_content_type)
        && resolve(library, "g_content_type_equals", gio.content_type_equals)
        && resolve(library, "g_content_type_is_a", gio.content_type_is_a)
        && resolve(library, "g_app_info_get_all", gio.app_info_get_all)
        && resolve(library, "g_app_info_get_supported_types", gio.app_info_get_supported_types)
        && resolve(library, "g_app_info_get_id", gio.app_info_get_id)
        && resolve(library, "g_app_info_get_default_for_uri_scheme", gio.app_info_get_default_for_uri_scheme)
        && resolve(library, "g_app_info_launch_uris", gio.app_info_launch_uris)
        && resolve(library, "g_desktop_app_info_get_type", gio.desktop_app_info_get_type)
        && resolve(library, "g_desktop_app_info_launch_uris_as_manager", gio.desktop_app_info_launch_uris_as_manager);
    if (!found)
        gio.error = QString::fromLocal8Bit(dlerror());
    return gio;
}

const Gio& gio()
{
    static const Gio loaded = load();
    return loaded;
}

struct GObjectUnref {
    void operator()(gpointer object) const
    {
        if (object)
            gio().object_unref(object);
    }
};
template <typename T> using GPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
    void operator()(GError* error) const { gio().error_free(error); }
};

QString takeError(GError* error)
{
    const std::unique_ptr<GError, GErrorFree> owned(error);
    return owned ? QString::fromUtf8(owned->message) : QString();
}

// The file's type and its aliases, in lower case, to compare with a declared type.
QStringList typeNames(const char* type)
{
    QStringList names{QString::fromUtf8(type).toLower()};
    const QMimeType mime = QMimeDatabase().mimeTypeForName(QString::fromUtf8(type));
    for (const QString& alias : mime.aliases())
        names.append(alias.toLower());
    return names;
}

// An installed entry that declares `type` in its MimeType= line, for a type that no
// mimeinfo.cache lists: one that names the type or an alias of it first, else one that names a
// type it is a kind of (never the catch-all application/octet-stream). A new reference or null.
GAppInfo* declaredHandler(const char* type)
{
    const QStringList names = typeNames(type);
    GList* all = gio().app_info_get_all();
    GAppInfo* exact = nullptr;
    GAppInfo* kind = nullptr;
    for (GList* item = all; item && !exact; item = item->next) {
        auto* app = static_cast<GAppInfo*>(item->data);
        const char** declared = gio().app_info_get_supported_types(app);
        for (; declared && *declared && !exact; ++declared) {
            if (gio().content_type_equals(type, *declared) || names.contains(QString::fromUtf8(*declared).toLower()))
                exact = app;
            else if (!kind && std::strcmp(*declared, "application/octet-stream") != 0
                && gio().content_type_is_a(type, *declared))
                kind = app;
        }
    }
    GAppInfo* chosen = exact ? exact : kind;
    if (chosen)
        gio().object_ref(chosen);
    gio().list_free_full(all, gio().object_unref);
    return chosen;
}

GAppInfo* handlerFor(GFile* file)
{
    GError* error = nullptr;
    if (GAppInfo* app = gio().file_query_default_handler(file, nullptr, &error))
        return app;
    gio().clear_error(&error);
    const GPtr<GFileInfo> info(
        gio().file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, &error));
    gio().clear_error(&error);
    const char* type = info ? gio().file_info_get_content_type(info.get()) : nullptr;
    return type ? declaredHandler(type) : nullptr;
}

void notePid(GDesktopAppInfo* /*app*/, GPid pid, gpointer data)
{
    *static_cast<qint64*>(data) = pid;
}

// Runs in the child before exec: it starts with no blocked signals, whatever ours are.
void unblockSignals(gpointer /*data*/)
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

DesktopApp::Launch launch(GAppInfo* app, const QByteArray& uri, DesktopApp::Child child)
{
    DesktopApp::Launch result;
    if (!app) {
        result.outcome = DesktopApp::Outcome::noProgram;
        return result;
    }
    if (const char* id = gio().app_info_get_id(app))
        result.program = QString::fromUtf8(id);

    GList uris{const_cast<char*>(uri.constData()), nullptr, nullptr};
    GError* error = nullptr;
    bool started = false;
    if (gio().type_check_instance_is_a(reinterpret_cast<GTypeInstance*>(app), gio().desktop_app_info_get_type())) {
        const auto flags = static_cast<GSpawnFlags>(
            G_SPAWN_SEARCH_PATH | (child == DesktopApp::Child::kept ? G_SPAWN_DO_NOT_REAP_CHILD : 0));
        qint64 pid = 0;
        started = gio().desktop_app_info_launch_uris_as_manager(reinterpret_cast<GDesktopAppInfo*>(app), &uris, nullptr,
            flags, unblockSignals, nullptr, notePid, &pid, &error);
        if (started && child == DesktopApp::Child::kept)
            result.pid = pid;
    } else {
        started = gio().app_info_launch_uris(app, &uris, nullptr, &error);
    }
    result.outcome = started ? DesktopApp::Outcome::started : DesktopApp::Outcome::startFailed;
    result.error = takeError(error);
    return result;
}

// Without GIO no program can be found or started.
bool unavailable(DesktopApp::Launch& result)
{
    if (gio().error.isEmpty())
        return false;
    result.outcome = DesktopApp::Outcome::startFailed;
    result.error = gio().error;
    return true;
}

} // namespace

DesktopApp::Launch DesktopApp::openFile(const QString& path, Child child)
{
    Launch failed;
    if (unavailable(failed))
        return failed;
    const GPtr<GFile> file(gio().file_new_for_path(QFile::encodeName(path).constData()));
    const GPtr<GAppInfo> app(handlerFor(file.get()));
    char* uri = gio().file_get_uri(file.get());
    const QByteArray uriText(uri);
    gio().free(uri);
    return launch(app.get(), uriText, child);
}

DesktopApp::Launch DesktopApp::openUri(const QString& uri)
{
    Launch failed;
    if (unavailable(failed))
        return failed;
    const QByteArray text = uri.toUtf8();
    char* scheme = gio().uri_parse_scheme(text.constData());
    const GPtr<GAppInfo> app(scheme ? gio().app_info_get_default_for_uri_scheme(scheme) : nullptr);
    gio().free(scheme);
    return launch(app.get(), text, Child::detached);
}
