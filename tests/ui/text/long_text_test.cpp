// Texts too long to lay out in one go: cut into blocks, laid out a slice
// at a time while the session goes on answering, drawn near the window only.

#include <QQuickItem>

#include "controls/text/long_text.h"
#include "ui/method_call.h"
#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

using LongTextTest = UiFixture;

TEST(LongTextCut, BlocksEndAtLineEndsThenSpacesThenTheLimit) {
    struct Case {
        const char* name;
        QString text;
        qsizetype limit;
        std::vector<QString> blocks;
    };
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
    const Case cases[] = {
        {"short", "abc", 8, {"abc"}},
        {"the last line end in reach, dropped", "ab\ncd\nefghij", 8, {"ab\ncd", "efghij"}},
        {"an empty line stays", "abcd\n\nefgh", 6, {"abcd\n", "efgh"}},
        {"a space stays at the end of its line", "abc def ghi", 8, {"abc def ", "ghi"}},
        {"no space: at the limit", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"never inside a surrogate pair", "abc" + pair + "def", 4, {"abc", pair + "de", "f"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cutIntoBlocks(c.text, c.limit), c.blocks) << c.name;
    }
}

// Paragraphs of mixed scripts, each shorter than a block, some with an
// empty line after them.
QString paragraphs(qsizetype chars) {
    const QString line = QString::fromUtf8("Receipt 42 total 17.50 \xD8\xA7\xD9\x84\xD9\x85\xD8\xAC\xD9\x85\xD9\x88"
                                           "\xD8\xB9 \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 and change due ");
    QString text;
    while (text.size() < chars) {
        for (int i = 0; i < 20; ++i) text += line;
        text += text.size() % 3 ? u"\n" : u"\n\n";
    }
    return text;
}

// Text 5 is the same text drawn by one text item: a line limit keeps it so.
constexpr std::string_view kTwoTexts = R"([{"_c": "View", "_i": 3, "padding": 0, "scroll": "auto", "controls": [
    {"_c": "Row", "_i": 9, "controls": [{"_c": "Text", "_i": 4, "width": 300, "value": ""},
                                        {"_c": "Text", "_i": 5, "width": 300, "max_lines": 1000000, "value": ""}]}]}])";

size_t shownBlocks(QQuickItem* root) {
    size_t shown = 0;
    for (QQuickItem* block : root->childItems()) shown += block->isVisible();
    return shown;
}

TEST_F(LongTextTest, EndsAsTallAsOneTextItemAndDrawsOnlyNearTheWindow) {
    const QString text = paragraphs(60'000);
    show(kTwoTexts);
    for (int64_t id : {4, 5}) session().controlIndex().get(id)->update(Map{{"value", text.toStdString()}}, true);
    settle();
    ASSERT_TRUE(runUntil([&] { return geometry(4).height() == geometry(5).height(); }, std::chrono::seconds(60)))
        << geometry(4).height() << " against " << geometry(5).height();
    const size_t blocks = cutIntoBlocks(text, LongText::kBlockChars).size();
    QQuickItem* root = element(4)->item();
    EXPECT_EQ(root->childItems().size(), blocks);
    EXPECT_GT(shownBlocks(root), 0u);
    EXPECT_LT(shownBlocks(root), blocks);
    shot("long_text");
}

TEST_F(LongTextTest, TheSessionAnswersWhileAMegabyteIsLaidOut) {
    show(R"([{"_c": "View", "_i": 3, "scroll": "auto", "controls": [{"_c": "Text", "_i": 4, "value": "short"}]}])");
    const QString text = paragraphs(1 << 20);
    session().controlIndex().get(4)->update(Map{{"value", text.toStdString()}}, true);
    settle();
    const qsizetype measured = element(4)->item()->childItems().size();
    EXPECT_EQ(call(page(), "get_device_info").isMap(), true);
    // Answered with most of the text still to lay out.
    const size_t blocks = cutIntoBlocks(text, LongText::kBlockChars).size();
    EXPECT_LT(size_t(measured), blocks / 4);
    EXPECT_TRUE(runUntil([&] { return size_t(element(4)->item()->childItems().size()) == blocks; },
                         std::chrono::seconds(120)));
    // Short again: one text item as before.
    change(4, R"({"value": "short"})");
    EXPECT_TRUE(element(4)->item()->childItems().empty());
    EXPECT_GT(geometry(4).height(), 0);
}

}  // namespace
}  // namespace zuna::test
