/*
 * Builds patchControl packets in the transport's message format. One fills a page with rows of
 * text controls in a single patch, and one replaces a single property on one control. Both wrap a
 * path tree [0] and one operation in a Map with the control id, then encode it with
 * encodeMessagePacket.
 */
#include "packet_generator.h"

#include <string>

namespace zuna::bench {

GeneratedPage generatePagePacket(size_t rows, size_t textsPerRow) {
    GeneratedPage page;
    page.rowCount = rows;
    page.textIds.reserve(rows * textsPerRow);

    // Ids follow the page id and are handed out row first, then that row's texts. With pageId 1
    // and two texts per row, rows get 2 and 5 and texts get 3, 4, 6 and 7.
    int64_t nextId = page.pageId + 1;
    List rowList;
    rowList.reserve(rows);
    for (size_t r = 0; r < rows; ++r) {
        const int64_t rowId = nextId++;
        List texts;
        texts.reserve(textsPerRow);
        for (size_t t = 0; t < textsPerRow; ++t) {
            const int64_t id = nextId++;
            page.textIds.push_back(id);
            texts.emplace_back(Map{
                {"_c", "Text"},
                {"_i", id},
                {"value", "Item " + std::to_string(id)},
                {"size", 14},
                {"color", "#ff2196f3"},
                {"weight", "w500"},
                {"max_lines", 1},
            });
        }
        rowList.emplace_back(Map{
            {"_c", "Row"},
            {"_i", rowId},
            {"spacing", 8},
            {"expand", true},
            {"controls", Value(std::move(texts))},
        });
    }
    // Counts every id handed out. With 1000 rows of 12 texts, nextId ends at 13002, giving 13000
    // controls (1000 rows plus 12000 texts).
    page.controlCount = static_cast<size_t>(nextId - page.pageId - 1);

    List pathTree{Value(0)};
    List operation{Value(0), Value(0), Value("controls"), Value(std::move(rowList))};
    List patch{Value(std::move(pathTree)), Value(std::move(operation))};
    Message message{MessageAction::patchControl,
                    Map{{"id", page.pageId}, {"patch", Value(std::move(patch))}}};
    page.packet = encodeMessagePacket(message);
    return page;
}

Packet replacePropertyPacket(int64_t id, const char* key, const Value& value) {
    List pathTree{Value(0)};
    // The value is copied into the operation, so the caller's Value is left unchanged.
    List operation{Value(0), Value(0), Value(key), value};
    List patch{Value(std::move(pathTree)), Value(std::move(operation))};
    return encodeMessagePacket(
        Message{MessageAction::patchControl, Map{{"id", id}, {"patch", Value(std::move(patch))}}});
}

}  // namespace zuna::bench
