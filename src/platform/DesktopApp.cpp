// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopApp.h"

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
#include <memory>

namespace {

struct GObjectUnref {
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T> using GPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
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
    GList* all = g_app_info_get_all();
    GAppInfo* exact = nullptr;
    GAppInfo* kind = nullptr;
    for (GList* item = all; item && !exact; item = item->next) {
        GAppInfo* app = G_APP_INFO(item->data);
        const char** declared = g_app_info_get_supported_types(app);
        for (; declared && *declared && !exact; ++declared) {
            if (g_content_type_equals(type, *declared) || names.contains(QString::fromUtf8(*declared).toLower()))
                exact = app;
            else if (!kind && std::strcmp(*declared, "application/octet-stream") != 0
                && g_content_type_is_a(type, *declared))
                kind = app;
        }
    }
    GAppInfo* chosen = exact ? exact : kind;
    if (chosen)
        g_object_ref(chosen);
    g_list_free_full(all, g_object_unref);
    return chosen;
}

GAppInfo* handlerFor(GFile* file)
{
    GError* error = nullptr;
    if (GAppInfo* app = g_file_query_default_handler(file, nullptr, &error))
        return app;
    g_clear_error(&error);
    const GPtr<GFileInfo> info(
        g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, &error));
    g_clear_error(&error);
    const char* type = info ? g_file_info_get_content_type(info.get()) : nullptr;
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
    if (const char* id = g_app_info_get_id(app))
        result.program = QString::fromUtf8(id);

    GList uris{const_cast<char*>(uri.constData()), nullptr, nullptr};
    GError* error = nullptr;
    bool started = false;
    if (G_IS_DESKTOP_APP_INFO(app)) {
        const auto flags = static_cast<GSpawnFlags>(
            G_SPAWN_SEARCH_PATH | (child == DesktopApp::Child::kept ? G_SPAWN_DO_NOT_REAP_CHILD : 0));
        qint64 pid = 0;
        started = g_desktop_app_info_launch_uris_as_manager(
            G_DESKTOP_APP_INFO(app), &uris, nullptr, flags, unblockSignals, nullptr, notePid, &pid, &error);
        if (started && child == DesktopApp::Child::kept)
            result.pid = pid;
    } else {
        started = g_app_info_launch_uris(app, &uris, nullptr, &error);
    }
    result.outcome = started ? DesktopApp::Outcome::started : DesktopApp::Outcome::startFailed;
    result.error = takeError(error);
    return result;
}

} // namespace

DesktopApp::Launch DesktopApp::openFile(const QString& path, Child child)
{
    const GPtr<GFile> file(g_file_new_for_path(QFile::encodeName(path).constData()));
    const GPtr<GAppInfo> app(handlerFor(file.get()));
    char* uri = g_file_get_uri(file.get());
    const QByteArray uriText(uri);
    g_free(uri);
    return launch(app.get(), uriText, child);
}

DesktopApp::Launch DesktopApp::openUri(const QString& uri)
{
    const QByteArray text = uri.toUtf8();
    char* scheme = g_uri_parse_scheme(text.constData());
    const GPtr<GAppInfo> app(scheme ? g_app_info_get_default_for_uri_scheme(scheme) : nullptr);
    g_free(scheme);
    return launch(app.get(), text, Child::detached);
}
