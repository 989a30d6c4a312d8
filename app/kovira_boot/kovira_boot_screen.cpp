/*
 * Drives a QML boot screen from the startup status. The constructor sets colours, English or
 * Arabic texts and the support address as properties on the root item, wires the close button and
 * starts a one-shot timer. refresh() hides the screen once the program is ready. Until then it
 * switches between the animated and the still image, and shows the failure state when the status
 * carries a message or the timer has fired. closeWindow() ends the app through the request's
 * window, or else the item's own window.
 */
#include "kovira_boot_screen.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>

#include "services/desktop_window.h"
#include "startup/boot_status.h"

namespace zuna {
namespace {

// One language's user-facing strings, picked whole by the look's language.
struct Texts {
    const char* imageLabel;
    const char* failure;
    const char* close;
};

constexpr Texts kEnglish{
    "Starting Kovira",
    "Kovira could not start. Close the app and try again. If this continues, contact support.",
    "Close",
};
constexpr Texts kArabic{
    "جارٍ بدء كوفيرا",
    "تعذر بدء كوفيرا. أغلق التطبيق وحاول مرة أخرى. إذا استمرت المشكلة، تواصل مع الدعم.",
    "إغلاق",
};

// Diagnostic codes stay in English in every language: support reads them.
constexpr const char* kTimeoutCode = "Diagnostic code: STARTUP-TIMEOUT-001";
constexpr const char* kErrorCode = "Diagnostic code: STARTUP-001";

}  // namespace

KoviraBootScreen::KoviraBootScreen(const BootScreenRequest& request, std::chrono::milliseconds timeout,
                                   std::string supportAddress)
    : BootScreen(request, QUrl("qrc:/kovira/boot/KoviraBootScreen.qml")) {
    const PlatformLook& look = request.look;
    // Only the exact code "ar" selects Arabic; every other language gets English.
    const bool arabic = look.language == "ar";
    const Texts& texts = arabic ? kArabic : kEnglish;
    QQuickItem* root = item();
    root->setProperty("color", QColor::fromRgba(look.dark ? 0xFF0F172A : 0xFFF8FAFC));
    root->setProperty("textColor", QColor::fromRgba(look.dark ? 0xFFE2E8F0 : 0xFF0F172A));
    // The brand's blue, as in the busy image.
    root->setProperty("accentColor", QColor::fromRgba(look.dark ? 0xFF60A5FA : 0xFF2563EB));
    root->setProperty("imageLabel", QString::fromUtf8(texts.imageLabel));
    root->setProperty("failureText", QString::fromUtf8(texts.failure));
    root->setProperty("closeLabel", QString::fromUtf8(texts.close));
    root->setProperty("rightToLeft", arabic);
    root->setProperty("supportAddress", QString::fromStdString(supportAddress));
    // This is a string-based connection, so the QML root must declare a closeClicked() signal, and
    // that is checked only at run time.
    connect(root, SIGNAL(closeClicked()), this, SLOT(closeWindow()));

    // The timer fires once. timedOut_ then stays set, and once the status is ready refresh()
    // simply hides the screen.
    timeout_.setSingleShot(true);
    timeout_.setInterval(timeout);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        timedOut_ = true;
        refresh();
    });
    timeout_.start();
    follow();
}

void KoviraBootScreen::refresh() {
    const BootStatus& status = request().status->value();
    QQuickItem* root = item();
    // Once ready, the root is hidden and no other property is updated.
    root->setVisible(!status.ready);
    if (status.ready) return;
    const bool failed = status.message.has_value() || timedOut_;
    // A still .png is used when animations are off or the start failed, and the animated .webp
    // otherwise. Example: a dark look that failed loads the "-dark" .png.
    const bool still = request().look.animationsDisabled || failed;
    const QString image = QString("qrc:/kovira_boot/kovira-busy%1.%2")
                              .arg(request().look.dark ? "-dark" : "", still ? "png" : "webp");
    root->setProperty("image", QUrl(image));
    root->setProperty("failed", failed);
    // The timeout code appears only when the timer fired and the status has no message; an error
    // message takes precedence over a timeout.
    root->setProperty("diagnosticCode", timedOut_ && !status.message ? kTimeoutCode : kErrorCode);
}

// Destroying the main window ends the host process.
void KoviraBootScreen::closeWindow() {
    // Prefers the request's window and destroys it. Only without one does it close the hosting
    // QQuickWindow; with neither, nothing happens.
    if (const auto& window = request().window) {
        destroyWindow(*window);
    } else if (QQuickWindow* window = item()->window()) {
        window->close();
    }
}

}  // namespace zuna
