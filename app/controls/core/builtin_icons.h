#pragma once

#include <cstdint>

namespace zuna {

// Icons the client draws of its own accord, as the program's icon numbers.
inline constexpr int64_t kCheckIcon = 0x1052d;           // Icons.CHECK
inline constexpr int64_t kVisibilityIcon = 0x12103;      // Icons.VISIBILITY
inline constexpr int64_t kVisibilityOffIcon = 0x12104;   // Icons.VISIBILITY_OFF
inline constexpr int64_t kArrowDropDownIcon = 0x101c5;  // Icons.ARROW_DROP_DOWN
inline constexpr int64_t kArrowDropUpIcon = 0x101cd;    // Icons.ARROW_DROP_UP
inline constexpr int64_t kSearchIcon = 0x119ce;         // Icons.SEARCH
inline constexpr int64_t kArrowBackIcon = 0x101a5;      // Icons.ARROW_BACK
inline constexpr int64_t kCloseIcon = 0x10581;          // Icons.CLOSE
inline constexpr int64_t kArrowUpwardIcon = 0x101e9;     // Icons.ARROW_UPWARD
inline constexpr int64_t kEditIcon = 0x10927;            // Icons.EDIT
inline constexpr int64_t kExpandMoreIcon = 0x10a26;      // Icons.EXPAND_MORE
inline constexpr int64_t kChevronRightIcon = 0x10551;    // Icons.CHEVRON_RIGHT
inline constexpr int64_t kChevronLeftIcon = 0x1054d;     // Icons.CHEVRON_LEFT
inline constexpr int64_t kDragHandleIcon = 0x108d2;      // Icons.DRAG_HANDLE
inline constexpr int64_t kMoreVertIcon = 0x112e6;        // Icons.MORE_VERT
inline constexpr int64_t kCupertinoClearIcon = 0x204d6;  // CupertinoIcons.XMARK_CIRCLE_FILL
inline constexpr int64_t kMenuIcon = 0x1122a;            // Icons.MENU
inline constexpr int64_t kCupertinoBackIcon = 0x20143;   // CupertinoIcons.CHEVRON_LEFT

}  // namespace zuna
