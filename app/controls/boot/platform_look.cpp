#include "platform_look.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QProcess>
#include <QStandardPaths>

namespace zuna {
namespace {

// Desktops that follow GNOME's settings keep the "reduce motion" choice
// there; elsewhere nothing asks us to stop animations. Without a session bus
// there is no such desktop, and gsettings would spend half a second looking
// for one while the first frame waits.
bool gnomeAnimationsDisabled() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
    const QString gsettings = QStandardPaths::findExecutable("gsettings");
    if (gsettings.isEmpty()) return false;
    QProcess process;
    process.start(gsettings, {"get", "org.gnome.desktop.interface", "enable-animations"});
    if (!process.waitForFinished(300) || process.exitCode() != 0) return false;
    return process.readAllStandardOutput().trimmed() == "false";
}

}  // namespace

PlatformLook PlatformLook::current() {
    PlatformLook look;
    const QPalette palette = QGuiApplication::palette();
    look.dark = palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    // Asked once per process: the lookup starts a process, and the overlay
    // and the page's boot screen both want the answer during start-up.
    static const bool animationsDisabled = gnomeAnimationsDisabled();
    look.animationsDisabled = animationsDisabled;
    // QLocale replaces deprecated codes ("iw", "in") by their current forms.
    look.language = QLocale::languageToCode(QLocale::system().language()).toStdString();
    return look;
}

}  // namespace zuna
