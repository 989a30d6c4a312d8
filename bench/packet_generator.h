#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "transport/packet.h"

namespace zuna::bench {

// A large page update as the Python side sends it when a page is filled in
// one go: a patchControl packet
//   0x00 + [2, {"id": 1, "patch": [[0], [0, 0, "controls", [rows...]]]}]
// replacing the "controls" of the page (a Column, id 1) with rows of texts:
//   {"_c": "Row", "_i": id, "spacing": 8, "expand": true, "controls": [texts...]}
//   {"_c": "Text", "_i": id, "value": "Item <id>", "size": 14,
//    "color": "#ff2196f3", "weight": "w500", "max_lines": 1}
struct GeneratedPage {
    Packet packet;
    int64_t pageId = 1;
    size_t rowCount = 0;
    size_t controlCount = 0;      // rows and texts, the page not included
    std::vector<int64_t> textIds;  // ids of every text, in order
};

inline constexpr size_t kDefaultRows = 1000;
inline constexpr size_t kDefaultTextsPerRow = 12;

GeneratedPage generatePagePacket(size_t rows = kDefaultRows,
                                 size_t textsPerRow = kDefaultTextsPerRow);

// 0x00 + [2, {"id": id, "patch": [[0], [0, 0, key, value]]}]: one property
// replaced on one control.
Packet replacePropertyPacket(int64_t id, const char* key, const Value& value);

}  // namespace zuna::bench
