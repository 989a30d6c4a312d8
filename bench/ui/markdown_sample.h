#pragma once

// The Markdown benchmark's document and its probe: a document of about
// 200 KB with headings, lists, tables, 50 code blocks and 50 formulas, and
// how many formula pictures a control's texts show.

#include <QQuickItem>
#include <QString>
#include <functional>
#include <string>

namespace zuna::bench {

// `salt` changes the formulas, so that a second document is typeset anew.
inline std::string markdownSample(int salt) {
    std::string doc = "# Quarterly report\n\n";
    const std::string filler =
        "The shop sold more *tea* than **coffee** this quarter, with `card` payments ahead of "
        "cash; see "
        "[the figures](https://example.org/figures) and the notes below for the details of each "
        "branch. ";
    for (int i = 0; i < 50; ++i) {
        const std::string n = std::to_string(i);
        doc += "## Section " + n + "\n\n";
        for (int p = 0; p < 11; ++p)
            doc += filler + filler + "\n\n";
        doc += "- first point of " + n + "\n- second point\n  - nested point\n- [x] checked\n\n";
        doc += "1. step one\n2. step two\n\n> A quoted remark about section " + n + ".\n\n";
        doc += "| Item | Price | Count |\n|---|---:|:-:|\n| Tea | 2.50 | " + n +
               " |\n| Coffee | 3.10 | 7 |\n\n";
        doc += "```python\ndef total_" + n +
               "(items):\n    # sum the prices\n    return sum(i.price for i in items)"
               "  # " +
               n + "\n\nclass Till:\n    pass\n```\n\n";
        const std::string k = std::to_string(i + 1000 * salt);
        if (i % 2) {
            doc += "$$\\sum_{k=1}^{" + k + "} k^2 = \\frac{n(n+1)(2n+1)}{6}$$\n\n";
        } else {
            doc += "Inline $e^{i\\pi} + " + k + " = \\sqrt{x_" + n + "^2}$ in the text.\n\n";
        }
        doc += "---\n\n";
    }
    return doc;
}

// Formula pictures shown by the texts under the item.
inline int formulaPictures(QQuickItem* root) {
    int count = 0;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        count += int(item->property("text").toString().count(QStringLiteral("image://zuna-math/")));
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    if (root) walk(root);
    return count;
}

}  // namespace zuna::bench
