// Markdown drawn in a real window: headings larger than the body, code
// tokens in their theme colours, formulas as pictures, links and taps
// reported, tables only with the GitHub extensions, and input too big or
// wrong that never stops the window.
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "controls/markdown/math_typesetter.h"
#include "support/log_capture.h"
#include "support/run_loop.h"
#include "ui/boxes/box_fixture.h"

namespace zuna::test {
namespace {

using namespace std::chrono_literals;

// Fixture that shows one Markdown control (id 4) in the BoxFixture window and finds its drawn text
// items by walking the item tree, so tests can check both properties and pixels.
class MarkdownTest : public BoxFixture {
protected:
    // The JavaScript engine keeps its objects where the leak check cannot
    // see them: it ends before the check.
    static void TearDownTestSuite() { MathTypesetter::instance().stop(); }

    // The Markdown control 4 with the source (a JSON text) and properties.
    void showMarkdown(const std::string& value, const std::string& props = "") {
        // The value and props are pasted in as raw JSON, so callers pass a quoted string or null.
        // Example: showMarkdown(R"("# A")", R"("selectable": true)") gives [{"_c": "Markdown",
        // "_i": 4, "value": "# A", "selectable": true}].
        showInView(R"([{"_c": "Markdown", "_i": 4, "value": )" + value +
                       (props.empty() ? "" : ", " + props) + "}]",
                   R"("padding": 10)");
    }
    // Every text item the control shows, in document order.
    std::vector<QQuickItem*> texts() const {
        // Depth first, a parent before its children, each child list in Qt's child order.
        std::vector<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // Matching on the class name prefix takes QQuickText and any other class whose name
            // starts with it.
            const QString type = QString::fromLatin1(item->metaObject()->className());
            if (type.startsWith("QQuickText")) found.push_back(item);
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(host(4)->item());
        return found;
    }
    // Returns the first text item whose text property contains part, or null. The property holds
    // rich text, so tests can also look for markup such as "<img" or "line-through".
    QQuickItem* textWith(const QString& part) const {
        for (QQuickItem* t : texts()) {
            if (t->property("text").toString().contains(part)) return t;
        }
        return nullptr;
    }
    // toAlignedRect rounds outwards, so the rectangle covers every partly covered pixel.
    static QRect sceneRect(QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    }
    // Pixels in the rectangle within the tolerance of the colour.
    static int pixelsLike(const QImage& image, const QRect& rect, const QColor& color,
                          int tolerance = 24) {
        // A pixel counts when each channel is within tolerance; with 0xdd1144 and 24, red must be
        // 197 to 245, green 0 to 41, blue 44 to 92.
        int count = 0;
        // Clipping to the image keeps pixelColor inside its bounds when an item reaches past the
        // grab.
        const QRect r = rect.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += std::abs(c.red() - color.red()) <= tolerance &&
                         std::abs(c.green() - color.green()) <= tolerance &&
                         std::abs(c.blue() - color.blue()) <= tolerance;
            }
        }
        return count;
    }
    // Waits until no text shows the placeholder of a formula any more.
    bool formulasDrawn(const QString& tex) {
        // Polls for up to 20 seconds and returns false if the source is still shown then. The TeX
        // is HTML-escaped because it is compared against the rich text of the items.
        return runUntil(
            [&] {
                // Settling on each poll lets results that arrived be laid out before the search.
                settle();
                QQuickItem* t = textWith(tex.toHtmlEscaped());
                return t == nullptr;
            },
            20s);
    }
    // A point of the text item over a link.
    static std::optional<QPointF> linkPoint(QQuickItem* text) {
        // Probes with linkAt on a grid of 2 by 3 pixels, returning the first hit moved 3 pixels
        // right so a click falls inside the link and not on its edge; nullopt when no point is
        // over a link.
        for (double y = 2; y < text->height(); y += 3) {
            for (double x = 1; x < text->width(); x += 2) {
                QString link;
                QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link),
                                          Q_ARG(qreal, x), Q_ARG(qreal, y));
                if (!link.isEmpty()) return text->mapToScene(QPointF(x + 3, y));
            }
        }
        return std::nullopt;
    }
};

TEST_F(MarkdownTest, AHeadingIsDrawnLargerThanTheBody) {
    LogCapture log;
    showMarkdown(R"("# Monthly report\n\nSales went up this month.")");
    QQuickItem* heading = textWith("Monthly report");
    QQuickItem* body = textWith("Sales went up");
    ASSERT_TRUE(heading && body);
    // Compared through the font property first, and then through the drawn pixels below.
    EXPECT_GT(heading->property("font").value<QFont>().pixelSize(),
              body->property("font").value<QFont>().pixelSize());
    // And on screen: the heading's ink is taller than the body's.
    const QImage image = shot("markdown_heading");
    // For each row, the first pixel darker than lightness 128 marks the row as inked; the result
    // is the span from the first to the last inked row, 0 when no row is inked.
    auto inkHeight = [&](QQuickItem* t) {
        const QRect r = sceneRect(t);
        int top = -1, bottom = -1;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (image.pixelColor(x, y).lightness() < 128) {
                    if (top < 0) top = y;
                    bottom = y;
                    break;
                }
            }
        }
        return bottom - top;
    };
    // At least 1.3 times the body's height, so a small difference from rounding does not pass.
    EXPECT_GT(inkHeight(heading), inkHeight(body) * 1.3);
    EXPECT_LT(sceneRect(heading).bottom(), sceneRect(body).top()) << "the heading comes first";
    EXPECT_TRUE(log.hasLine("Markdown build: 4"));
}

TEST_F(MarkdownTest, CodeTokensTakeTheirThemeColours) {
    // The github theme is given by name; the two colours checked next come from it.
    showMarkdown(R"("```python\ndef total(items):\n    return 'sum'  # all of them\n```")",
                 R"("code_theme": "github")");
    QQuickItem* code = textWith("total");
    ASSERT_TRUE(code);
    const QImage image = shot("markdown_code");
    const QRect box = sceneRect(code);
    EXPECT_GT(pixelsLike(image, box, QColor(0xdd1144)), 5)
        << "the string in the theme's string colour";
    EXPECT_GT(pixelsLike(image, box, QColor(0x999988)), 5) << "the comment in the comment colour";
    // The theme's own background behind the code.
    EXPECT_TRUE(sameColor(image.pixelColor(box.left() - 4, box.top() - 4), QColor(0xf8f8f8), 3));
    // Without a theme the same code is one colour.
    change(4, R"({"code_theme": null})");
    const QImage plain = shot("markdown_code_plain");
    EXPECT_EQ(pixelsLike(plain, sceneRect(textWith("total")), QColor(0xdd1144)), 0);
}

TEST_F(MarkdownTest, ARecordCodeThemeUsesTheRewrittenClassNames) {
    // "class_name" styles tokens of class "class" (a class's name), "built_in"
    // keeps its underscore.
    showMarkdown(
        R"("```java\nclass Invoice { }\n```\n\n```c\nint n = printf(s);\n```")",
        R"("code_theme": {"class_name": {"color": "#00c000"}, "built_in": {"color": "#0000ff"},
                                   "keyword": {"color": "#ff0000"}})");
    const QImage image = shot("markdown_code_record");
    const QRect java = sceneRect(textWith("Invoice"));
    // A wider tolerance of 40 allows for smoothing at the edges of thin glyphs.
    EXPECT_GT(pixelsLike(image, java, QColor(0xff0000), 40), 5) << "the keyword";
    EXPECT_GT(pixelsLike(image, java, QColor(0x00c000), 40), 5) << "the class name";
    EXPECT_GT(pixelsLike(image, sceneRect(textWith("printf")), QColor(0x0000ff), 40), 5)
        << "a type in the built_in colour (the theme has no \"type\")";
}

TEST_F(MarkdownTest, FormulasAreDrawnAsPicturesNotAsTheirSource) {
    showMarkdown(R"("Inline $x^2+y^2$ here.\n\n$$\\int_0^1 \\frac{a}{b}\\,dx$$")",
                 R"("latex_style": {"color": "#1565c0"})");
    // At first the TeX shows in place; the window did not wait for it.
    ASSERT_TRUE(formulasDrawn("\\frac{a}{b}")) << "the formulas arrive";
    ASSERT_TRUE(formulasDrawn("x^2+y^2"));
    // A drawn formula turns up in the rich text as an image tag.
    QQuickItem* block = textWith("<img");
    ASSERT_TRUE(block);
    // A short pause before the grab lets the images be painted.
    runFor(200ms);
    const QImage image = shot("markdown_math");
    int blue = 0;
    // Adds up the ink in the latex colour over every item holding a formula, inline and display
    // alike.
    for (QQuickItem* t : texts()) {
        if (t->property("text").toString().contains("<img"))
            blue += pixelsLike(image, sceneRect(t), QColor(0x1565c0), 40);
    }
    EXPECT_GT(blue, 60) << "the formulas' ink in the latex colour";
    // The display formula stands centred on its own line.
    QQuickItem* display = textWith("<img");
    // Keeps the last item whose text starts with an image or lacks "Inline", the display formula's
    // line.
    for (QQuickItem* t : texts()) {
        if (t->property("text").toString().startsWith("<img") ||
            !t->property("text").toString().contains("Inline"))
            display = t;
    }
    const QRect line = sceneRect(display);
    // The bounds start inverted, so the first inked pixel sets both of them.
    int left = line.right(), right = line.left();
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
            if (pixelsLike(image, QRect(x, y, 1, 1), QColor(0x1565c0), 60)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // The midpoint of the ink must lie within 4 pixels of the line's centre.
    EXPECT_NEAR((left + right) / 2.0, line.center().x(), 4);
}

TEST_F(MarkdownTest, TeXThatDoesNotParseShowsMathJaxsMessage) {
    LogCapture log;
    showMarkdown(R"("Broken: $\\frac{a$ and fine text.")");
    // The message replaces the formula once typesetting has failed, which can take up to 20
    // seconds.
    ASSERT_TRUE(runUntil(
        [&] {
            settle();
            return textWith("Missing close brace") != nullptr;
        },
        20s));
    EXPECT_TRUE(textWith("fine text")) << "the rest of the text is there";
    // The parse error is also written to the log.
    EXPECT_TRUE(log.has("TeX error: Missing close brace"));
}

TEST_F(MarkdownTest, AClickOnALinkReportsItsTarget) {
    showMarkdown(R"("Read [the terms](https://example.org/terms) first.")",
                 R"("on_tap_link": true, "on_tap_text": true)");
    QQuickItem* text = textWith("the terms");
    ASSERT_TRUE(text);
    // The point is found by probing, as the link's place depends on the font.
    const auto at = linkPoint(text);
    ASSERT_TRUE(at);
    click(*at);
    // A click on the link sends tap_link with its URL and no tap_text.
    ASSERT_EQ(sent->eventsOf(4, "tap_link").size(), 1u);
    EXPECT_EQ(sent->eventsOf(4, "tap_link")[0], Value("https://example.org/terms"));
    EXPECT_TRUE(sent->eventsOf(4, "tap_text").empty());
    // Beside the link it is a tap on the text.
    click(text->mapToScene(QPointF(3, text->height() / 2)));
    EXPECT_EQ(sent->eventsOf(4, "tap_text").size(), 1u);
    EXPECT_EQ(sent->eventsOf(4, "tap_link").size(), 1u);
}

TEST_F(MarkdownTest, TablesOnlyWithTheGitHubExtensions) {
    // Both a table and a strikethrough, each handled by the extensions only.
    const std::string table = R"("| Item | Price |\n|---|---|\n| Tea | 2.50 |\n\n~~old~~")";
    showMarkdown(table);
    // Without extensions the pipe row stays literal text.
    EXPECT_TRUE(textWith("| Item | Price |")) << "without extensions the table is a paragraph";
    EXPECT_TRUE(textWith("~~old~~"));

    showMarkdown(table, R"("extension_set": "GitHubWeb")");
    // With GitHubWeb no item shows the pipes any more; the cells are separate items.
    EXPECT_FALSE(textWith("| Item"));
    QQuickItem* head = textWith("Item");
    QQuickItem* price = textWith("Price");
    QQuickItem* tea = textWith("Tea");
    ASSERT_TRUE(head && price && tea);
    // Equal columns side by side, the body row below the head.
    EXPECT_NEAR(sceneRect(head).width(), sceneRect(price).width(), 2);
    EXPECT_GT(sceneRect(price).left(), sceneRect(head).right());
    EXPECT_GT(sceneRect(tea).top(), sceneRect(head).bottom());
    // Strikethrough turns up as a line-through style in the rich text.
    EXPECT_TRUE(textWith("old")->property("text").toString().contains("line-through"));
}

TEST_F(MarkdownTest, ListBulletsSitOnTheTextBaseline) {
    showMarkdown(R"("- first\n- second\n\n3. third")");
    QQuickItem* first = textWith("first");
    QQuickItem* bullet = textWith(QString(QChar(0x2022)));
    QQuickItem* number = textWith("3.");
    ASSERT_TRUE(first && bullet && number);
    const double textBaseline = first->mapToScene(QPointF(0, first->baselineOffset())).y();
    const double bulletBaseline = bullet->mapToScene(QPointF(0, bullet->baselineOffset())).y();
    // Baselines within half a pixel, the marker to the left of its text.
    EXPECT_NEAR(bulletBaseline, textBaseline, 0.5);
    EXPECT_LT(sceneRect(bullet).right(), sceneRect(first).left());
}

TEST_F(MarkdownTest, AWholeDocumentStandsInSourceOrder) {
    showMarkdown(
        R"("# Receipt\n\nThanks for *shopping* with **us**.\n\n> Keep this receipt.\n\n- [x] Paid\n- [ ] Delivered\n\n| Item | Price |\n|---|---|\n| Tea | 2.50 |\n\n---\n\n```js\nconst total = 2.5;\n```\n\nTotal $\\sum p_i$")",
        R"("extension_set": "githubflavored", "code_theme": "atom-one-dark")");
    // Its result is not checked; it only lets the formula settle before the order is measured.
    formulasDrawn("\\sum p_i");
    shot("markdown_document");
    // Each part's top must lie strictly below the previous one; -1 lets the first part pass.
    double last = -1;
    for (const char* part :
         {"Receipt", "shopping", "Keep this", "Paid", "Delivered", "Tea", "total", "Total"}) {
        QQuickItem* t = textWith(part);
        ASSERT_TRUE(t) << part;
        EXPECT_GT(sceneRect(t).top(), last) << part;
        last = sceneRect(t).top();
    }
}

TEST_F(MarkdownTest, PicturesAreDrawnBetweenTheTextAroundThem) {
    QTemporaryDir dir;
    QImage red(60, 30, QImage::Format_RGB32);
    // A solid 60 by 30 picture in one colour, so its pixels are easy to count.
    red.fill(QColor(0xe53935));
    const QString path = dir.filePath("red.png");
    ASSERT_TRUE(red.save(path));
    showMarkdown("\"Before ![a red box](" + path.toStdString() + ") after\"");
    QQuickItem* before = textWith("Before");
    QQuickItem* after = textWith("after");
    ASSERT_TRUE(before && after);
    EXPECT_FALSE(before->property("text").toString().contains("red box"))
        << "the alternative text is not shown";
    ASSERT_TRUE(runUntil(
        [&] { return pixelsLike(grab(), QRect(0, 0, 800, 600), QColor(0xe53935), 8) >= 60 * 30; },
        10s));
    const QImage image = shot("markdown_picture");
    int top = 600;
    // Scans column 30 downwards and stops at the first pixel of the picture; 600 means it was not
    // found.
    for (int y = 0; y < 600 && top == 600; ++y) {
        if (sameColor(image.pixelColor(30, y), QColor(0xe53935), 8)) top = y;
    }
    EXPECT_GT(top, sceneRect(before).bottom());
    // The picture's bottom (top + 30) must not lie below the top of the following text.
    EXPECT_LT(top + 30, sceneRect(after).top() + 1);
}

TEST_F(MarkdownTest, AHugeDocumentNeitherCrashesNorHoldsTheWindow) {
    LogCapture log;
    // About 5 MB: far more blocks than are drawn.
    std::string source;
    // The "\\n" are JSON escapes, so the control gets real line breaks; the loop stops once
    // 5,000,000 bytes are reached.
    while (source.size() < 5'000'000)
        source += "## Section\\n\\nSome *text* with `code` and a [link](x).\\n\\n";
    showMarkdown("\"" + source + "\"");
    // The start shows at once; the rest follows a slice per turn of the loop.
    EXPECT_TRUE(textWith("Section"));
    EXPECT_FALSE(textWith("more blocks are not shown"));
    // The notice may take up to two minutes, since the rest is built a slice at a time.
    ASSERT_TRUE(runUntil(
        [&] {
            settle();
            return textWith("more blocks are not shown") != nullptr;
        },
        120s));
    EXPECT_TRUE(log.has("blocks left out of a document too long"));
    // The window still answers: a change shows at once.
    showMarkdown(R"("# Small again")");
    EXPECT_TRUE(textWith("Small again"));
}

TEST_F(MarkdownTest, ADocumentWithNoBlocksShowsNothing) {
    // An empty text, a text of blank lines and null each leave no text item.
    for (const char* empty : {R"("")", R"("   \n\n  ")", "null"}) {
        showMarkdown(empty);
        settle();
        EXPECT_TRUE(texts().empty()) << empty;
    }
    // Content after the empty cases shows again.
    showMarkdown(R"("# Back")");
    EXPECT_TRUE(textWith("Back"));
}

TEST_F(MarkdownTest, SelectableTextReportsTheSelection) {
    showMarkdown(R"("Select these words")", R"("selectable": true, "on_selection_change": true)");
    QQuickItem* text = textWith("Select");
    ASSERT_TRUE(text);
    // A double click selects the word under the pointer, here "Select".
    QTest::mouseDClick(window.get(), Qt::LeftButton, {},
                       text->mapToScene(QPointF(10, text->height() / 2)).toPoint());
    settle();
    const auto events = sent->eventsOf(4, "selection_change");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().map().get("text"), Value("Select"));
    // The selection record also carries a selection that is not collapsed.
    EXPECT_EQ(events.back().map().get("selection").map().get("collapsed"), Value(false));
}

}  // namespace
}  // namespace zuna::test
