/*
 * Builds the default boot screen from its QML, sets its colours and fonts from the options or from
 * a theme of the chosen brightness, then follows the boot status. Each refresh pushes the stage
 * texts and any error message to the root item. Copying puts the message on the clipboard and
 * shows a notice that a single-shot timer hides again.
 */
#include "zuna_boot_screen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

#include "controls/display/icon_fonts.h"
#include "controls/paint/qt_types.h"
#include "startup/boot_status.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/theme_parse.h"

namespace zuna {
namespace {


std::string option(const Map& options, const std::string& key) {
    const Value* value = options.find(key);
    // A missing option or one that is not text reads as an empty string.
    return value && value->isText() ? std::string(value->text()) : std::string();
}

std::optional<Color> optionColor(const Map& options, const std::string& key) {
    const Value* value = options.find(key);
    return value ? parseColor(*value) : std::nullopt;
}

bool chooseDark(const Map& options, bool platformDark) {
    const QString mode = QString::fromStdString(option(options, "theme_mode")).toLower();
    // "dark" and "light" in any case force that mode; any other value, empty included, follows the
    // platform.
    return mode == "dark" || (mode != "light" && platformDark);
}

}  // namespace

ZunaBootScreen::ZunaBootScreen(const BootScreenRequest& request, std::chrono::milliseconds noticeDuration)
    : BootScreen(request, QUrl("qrc:/zuna/boot/ZunaBootScreen.qml")) {
    registerIconFonts();
    noticeTimer_.setSingleShot(true);
    noticeTimer_.setInterval(noticeDuration);
    // Each expiry hides the copy notice again.
    connect(&noticeTimer_, &QTimer::timeout, this, [this] { item()->setProperty("noticeShown", false); });
    // copyClicked is a signal declared in the QML, so the string-based connect is used;
    // copyMessage is a Q_SLOT for that reason.
    connect(item(), SIGNAL(copyClicked()), this, SLOT(copyMessage()));

    const Map& options = request.options;
    const bool dark = chooseDark(options, request.look.dark);
    // Colour options are read per brightness: a dark screen reads "bgcolor_dark",
    // "spinner_color_dark" and "text_color_dark".
    const std::string suffix = dark ? "_dark" : "_light";
    const theme::ThemePtr look =
        theme::parseTheme(Value(), AssetLocation{}, dark ? Brightness::Dark : Brightness::Light);
    auto color = [&](const std::string& key, Color fallback) {
        return toQColor(optionColor(options, key + suffix).value_or(fallback));
    };
    QQuickItem* root = item();
    root->setProperty("color", color("bgcolor", look->color(theme::ThemeColor::ScaffoldBackground)));
    root->setProperty("spinnerColor", color("spinner_color", look->scheme(ColorRole::Primary)));
    root->setProperty("textColor", color("text_color", look->scheme(ColorRole::OnSurface)));
    const Value* size = options.find("spinner_size");
    // A missing or unparsable "spinner_size" gives 0.
    root->setProperty("spinnerSize", int(size ? parseInt(*size, 0) : 0));
    root->setProperty("errorFill", toQColor(look->scheme(ColorRole::ErrorContainer)));
    root->setProperty("onErrorFill", toQColor(look->scheme(ColorRole::OnErrorContainer)));
    root->setProperty("noticeFill", toQColor(look->scheme(ColorRole::InverseSurface)));
    root->setProperty("onNoticeFill", toQColor(look->scheme(ColorRole::OnInverseSurface)));
    const TextStyle& body = look->textStyle(TextThemeSlot::BodySmall);
    const TextStyle& title = look->textStyle(TextThemeSlot::TitleSmall);
    root->setProperty("fontFamily", QString::fromStdString(body.fontFamily.value_or("Roboto")));
    root->setProperty("bodySize", body.fontSize.value_or(12));
    root->setProperty("titleSize", title.fontSize.value_or(14));
    root->setProperty("titleWeight", title.fontWeight.value_or(500));
    root->setProperty("copyLabel", "Copy");
    root->setProperty("notice", "Copied to clipboard");
    // follow comes last because its first refresh runs at once and writes to the item set up
    // above.
    follow();
}

void ZunaBootScreen::refresh() {
    const BootStatus& status = request().status->value();
    // The preparing stage picks its own title and the "prepare_message" option; every other stage
    // uses the running title and "startup_message".
    const bool preparing = status.stage == BootStage::preparing;
    QQuickItem* root = item();
    // The error card shows exactly when the status carries a message.
    root->setProperty("failed", status.message.has_value());
    root->setProperty("message", QString::fromStdString(status.message.value_or("")));
    root->setProperty("title", preparing ? "Error starting app" : "Error running app");
    root->setProperty("loadingText",
                      QString::fromStdString(option(request().options, preparing ? "prepare_message" : "startup_message")));
}

void ZunaBootScreen::copyMessage() {
    QGuiApplication::clipboard()->setText(item()->property("message").toString());
    item()->setProperty("noticeShown", true);
    // Starting the timer again on each copy keeps the notice up for a full duration after the
    // latest click.
    noticeTimer_.start();
}

}  // namespace zuna
