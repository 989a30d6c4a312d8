/*
 * Turns a key event's code, typed text and keypad flag into the label that key events report to
 * programs. Names come first from the fixed table, then function keys, then the typed character,
 * then the code itself as a character, and Qt's own key name last.
 */
#include "key_labels.h"

#include <QKeySequence>
#include <utility>

namespace zuna {
namespace {

// The names that differ from Qt's own.
constexpr std::pair<int, const char*> kNames[] = {
    {Qt::Key_Return, "Enter"},        {Qt::Key_Enter, "Enter"},
    {Qt::Key_Escape, "Escape"},       {Qt::Key_Backspace, "Backspace"},
    {Qt::Key_Tab, "Tab"},             {Qt::Key_Backtab, "Tab"},
    {Qt::Key_Space, " "},             {Qt::Key_Delete, "Delete"},
    {Qt::Key_Insert, "Insert"},       {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},             {Qt::Key_PageUp, "Page Up"},
    {Qt::Key_PageDown, "Page Down"},  {Qt::Key_Left, "Arrow Left"},
    {Qt::Key_Right, "Arrow Right"},   {Qt::Key_Up, "Arrow Up"},
    {Qt::Key_Down, "Arrow Down"},     {Qt::Key_Shift, "Shift Left"},
    {Qt::Key_Control, "Control Left"}, {Qt::Key_Alt, "Alt Left"},
    {Qt::Key_AltGr, "Alt Right"},     {Qt::Key_Meta, "Meta Left"},
    {Qt::Key_Super_L, "Meta Left"},   {Qt::Key_Super_R, "Meta Right"},
    {Qt::Key_CapsLock, "Caps Lock"},  {Qt::Key_NumLock, "Num Lock"},
    {Qt::Key_ScrollLock, "Scroll Lock"}, {Qt::Key_Print, "Print Screen"},
    {Qt::Key_Pause, "Pause"},         {Qt::Key_Menu, "Context Menu"},
};

}  // namespace

QString keyLabel(int key, const QString& text, bool keypad) {
    // Checked before the table, which maps both Return and Enter to "Enter": keypad Enter becomes
    // "Numpad Enter" and Return stays "Enter".
    if (keypad && key == Qt::Key_Enter) return QStringLiteral("Numpad Enter");
    // The first matching entry wins, so the table decides even when the key also types text; Space
    // gives " " here.
    for (const auto& [code, name] : kNames)
        if (code == key) return QString::fromLatin1(name);
    // Qt's F-key codes are consecutive, so Key_F5 gives 5 - 1 + 1 = 5 and the label "F5".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    // Printable keys: what they type, letters in capitals as on the keycap.
    if (!text.isEmpty() && text.at(0).isPrint()) return text.toUpper();
    // Below 0x01000000 Qt key codes are Unicode code points, so a key with no printable text is
    // still shown as its character, upper-cased.
    if (key > 0 && key < 0x01000000) {
        const char32_t code = char32_t(key);
        return QString::fromUcs4(&code, 1).toUpper();
    }
    // Any other special key falls back to Qt's own name for it.
    return QKeySequence(key).toString();
}

}  // namespace zuna
