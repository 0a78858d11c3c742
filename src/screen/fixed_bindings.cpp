#include "screen/fixed_bindings.h"

#include <array>

namespace ny94::screen {
namespace {

constexpr BindingRow one(int field, int offset) {
  return {static_cast<uint8_t>(field), static_cast<uint8_t>(field), 1,
          static_cast<uint16_t>(offset), static_cast<uint16_t>(offset), 0};
}
// Fields a .. b to offsets x, x + s, ... y.
constexpr BindingRow run(int a, int b, int x, int y, int s) {
  return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), 1,
          static_cast<uint16_t>(x), static_cast<uint16_t>(y), static_cast<uint16_t>(s)};
}
// Fields a, a + step, ... b to offsets x, x + s, ... y.
constexpr BindingRow every(int step, int a, int b, int x, int y, int s) {
  return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(step),
          static_cast<uint16_t>(x), static_cast<uint16_t>(y), static_cast<uint16_t>(s)};
}

// Main return record `fNY201`: the resident return.
constexpr std::array kForm1 = {
    one(0, 0), one(1, 21), one(2, 42), one(3, 54), one(4, 75), one(5, 88), one(6, 97), one(7, 118),
    one(8, 139), one(9, 151), one(10, 172), one(11, 185), one(12, 194), one(13, 230), one(14, 256),
    one(15, 259), one(16, 270), one(17, 286), one(18, 312), one(19, 316), one(20, 352),
    one(21, 378), one(22, 389), one(23, 390), one(24, 401), run(25, 29, 410, 414, 1),
    run(30, 44, 416, 472, 4), run(45, 47, 498, 506, 4), run(48, 52, 528, 544, 4),
    run(53, 62, 578, 614, 4), run(63, 83, 634, 714, 4), one(84, 715), one(85, 716), one(86, 720),
    run(87, 90, 722, 734, 4), run(91, 94, 736, 748, 4), one(95, 750), one(96, 754),
    run(97, 102, 756, 776, 4), run(103, 109, 778, 802, 4), run(110, 127, 804, 872, 4),
    one(128, 874), run(129, 136, 878, 885, 1), one(137, 1093), one(138, 1189), one(139, 911),
    one(140, 1105), one(141, 1192), one(142, 937), one(143, 1117), one(144, 1195), one(145, 963),
    one(146, 1129), one(147, 1198), one(148, 989), one(149, 1141), one(150, 1201), one(151, 1015),
    one(152, 1153), one(153, 1204), one(154, 1041), one(155, 1165), one(156, 1207), one(157, 1067),
    one(158, 1177), one(159, 1210), run(160, 162, 1213, 1215, 1), one(163, 1246), one(164, 1258),
    one(165, 1289), one(166, 1320), one(167, 1341), one(168, 1344), one(169, 1355), one(170, 1367),
};

// The short resident return, in the same record.
constexpr std::array kForm2 = {
    one(0, 0), one(1, 21), one(2, 42), one(3, 54), one(4, 75), one(5, 88), one(6, 97), one(7, 118),
    one(8, 139), one(9, 151), one(10, 172), one(11, 185), one(12, 194), one(13, 230), one(14, 256),
    one(15, 259), one(16, 270), one(17, 286), one(18, 312), one(19, 316), one(20, 352),
    one(21, 378), one(22, 389), one(23, 390), one(24, 401), run(25, 29, 410, 414, 1), one(30, 416),
    one(31, 1380), one(32, 1384), run(33, 39, 420, 444, 4), one(40, 1388), one(41, 448),
    one(42, 1414), run(43, 46, 452, 464, 4), one(47, 1433), one(48, 720), one(49, 468),
    one(50, 498), one(51, 502), one(52, 528), one(53, 734), one(54, 736), one(55, 532),
    one(56, 536), one(57, 744), one(58, 748), one(59, 540), one(60, 578), one(61, 776),
    run(62, 65, 582, 594, 4), one(66, 802), one(67, 598), one(68, 610), one(69, 634),
    run(70, 76, 820, 844, 4), one(77, 852), one(78, 860), one(79, 868), one(80, 878), one(81, 879),
    run(82, 85, 882, 885, 1), one(86, 1093), one(87, 1189), one(88, 911), one(89, 1105),
    one(90, 1192), one(91, 937), one(92, 1117), one(93, 1195), one(94, 963), one(95, 1129),
    one(96, 1198), one(97, 989), one(98, 1141), one(99, 1201), one(100, 1015), one(101, 1153),
    one(102, 1204), one(103, 1041), one(104, 1165), one(105, 1207), one(106, 1067), one(107, 1177),
    one(108, 1210), run(109, 111, 1213, 1215, 1), one(112, 1246), one(113, 1258), one(114, 1289),
    one(115, 1320), one(116, 1341), one(117, 1344), one(118, 1355), one(119, 1367),
};

// The nonresident and part-year return, in the same record.
constexpr std::array kForm3 = {
    one(0, 0), one(1, 21), one(2, 42), one(3, 54), one(4, 75), one(5, 88), one(6, 97), one(7, 118),
    one(8, 139), one(9, 151), one(10, 172), one(11, 185), one(12, 194), one(13, 230), one(14, 256),
    one(15, 259), one(16, 270), one(17, 286), one(18, 312), one(19, 316), one(20, 352),
    one(21, 1434), one(22, 378), one(23, 389), one(24, 390), one(25, 401),
    run(26, 30, 410, 414, 1), one(31, 1437), one(32, 1438), one(33, 1447), one(34, 1448),
    one(35, 1457), one(36, 1458), one(37, 1467), one(38, 416), one(39, 1468), one(40, 420),
    one(41, 1380), one(42, 424), one(43, 1472), one(44, 428), one(45, 1476), one(46, 432),
    one(47, 1480), one(48, 436), one(49, 1484), one(50, 440), one(51, 1488), one(52, 444),
    one(53, 1492), one(54, 448), one(55, 1496), one(56, 452), one(57, 1500), one(58, 456),
    one(59, 1504), one(60, 460), one(61, 1508), one(62, 464), one(63, 1512), one(64, 468),
    one(65, 1516), one(66, 472), one(67, 498), one(68, 1520), one(69, 502), one(70, 1524),
    one(71, 1528), one(72, 528), one(73, 1540), one(74, 532), one(75, 1544), one(76, 536),
    one(77, 1548), one(78, 540), one(79, 1552), one(80, 1556), one(81, 578), one(82, 1580),
    one(83, 582), one(84, 1584), one(85, 586), one(86, 1588), one(87, 590), one(88, 1592),
    one(89, 594), one(90, 1596), one(91, 598), one(92, 1600), one(93, 602), one(94, 1604),
    one(95, 606), one(96, 1608), one(97, 610), one(98, 1612), one(99, 1616), one(100, 634),
    one(101, 1640), one(102, 638), one(103, 1644), one(104, 642), one(105, 1648),
    run(106, 123, 646, 714, 4), one(124, 715), one(125, 716), one(126, 720),
    run(127, 129, 722, 730, 4), one(130, 754), one(131, 734), run(132, 135, 736, 748, 4),
    one(136, 750), one(137, 756), one(138, 760), one(139, 828), one(140, 768),
    run(141, 151, 1652, 1692, 4), one(152, 820), one(153, 824), one(154, 1696),
    run(155, 164, 836, 872, 4), one(165, 874), one(166, 878), one(167, 1700),
    run(168, 172, 880, 884, 1), run(173, 175, 1213, 1215, 1), one(176, 1246), one(177, 1258),
    one(178, 1289), one(179, 1320), one(180, 1341), one(181, 1344), one(182, 1355), one(183, 1367),
};

// Form 10's record in the work area.
constexpr std::array kForm10 = {
    run(0, 2, 0, 2, 1), run(3, 5, 4, 6, 1), run(6, 18, 18, 30, 1), run(19, 27, 34, 66, 4),
    one(28, 274), one(29, 370), one(30, 92), one(31, 286), one(32, 373), one(33, 118),
    one(34, 298), one(35, 376), one(36, 144), one(37, 310), one(38, 379), one(39, 170),
    one(40, 322), one(41, 382), one(42, 196), one(43, 334), one(44, 385), one(45, 222),
    one(46, 346), one(47, 388), one(48, 248), one(49, 358), one(50, 391), one(51, 394),
    run(52, 68, 396, 460, 4),
};

// Form 13's record in the work area.
constexpr std::array kForm13 = {
    run(0, 2, 0, 2, 1), run(3, 9, 4, 28, 4), one(10, 38), one(11, 42), one(12, 52), one(13, 56),
    one(14, 66), one(15, 70), one(16, 80), one(17, 84), run(18, 33, 94, 154, 4),
    run(34, 60, 164, 268, 4), one(61, 269), one(62, 278), one(63, 280), one(64, 288), one(65, 292),
    one(66, 302), one(67, 304), one(68, 312), one(69, 322), one(70, 324), one(71, 332),
    one(72, 340), one(73, 344), one(74, 354), one(75, 356), one(76, 364), one(77, 374),
    one(78, 376), one(79, 384), one(80, 392), one(81, 396), one(82, 406), one(83, 408),
    one(84, 416), one(85, 420),
};

// The statement record: heading (42 bytes) at 0, total at 42, title (41
// bytes) at 46, 45 descriptions of 31 bytes from 87, 45 amounts from 1482.
// Each of the three pages repeats the head fields and then holds 15 lines,
// a description field followed by an amount field.
constexpr std::array kForm25 = {
    every(33, 0, 66, 0, 0, 0), every(33, 1, 67, 42, 42, 0), every(33, 2, 68, 46, 46, 0),
    every(2, 3, 31, 87, 521, 31),    every(2, 4, 32, 1482, 1538, 4),
    every(2, 36, 64, 552, 986, 31),  every(2, 37, 65, 1542, 1598, 4),
    every(2, 69, 97, 1017, 1451, 31), every(2, 70, 98, 1602, 1658, 4),
};

// A table is sound when each row ends where its steps lead and the rows
// together bind every field exactly once.
template <size_t N>
constexpr bool sound(const std::array<BindingRow, N>& rows, int fields) {
  std::array<int, 256> bound{};
  for (const BindingRow& r : rows) {
    if (r.field_step == 0 || r.last < r.first || (r.last - r.first) % r.field_step != 0) return false;
    const int steps = (r.last - r.first) / r.field_step;
    if (r.end_offset != r.offset + steps * r.offset_step) return false;
    for (int f = r.first; f <= r.last; f += r.field_step) ++bound[f];
  }
  for (int f = 0; f < 256; ++f) {
    if (bound[f] != (f < fields ? 1 : 0)) return false;
  }
  return true;
}

static_assert(sound(kForm1, 171));
static_assert(sound(kForm2, 120));
static_assert(sound(kForm3, 184));
static_assert(sound(kForm10, 69));
static_assert(sound(kForm13, 86));
static_assert(sound(kForm25, 99));

}  // namespace

FixedBinding fixed_binding(int form) {
  switch (form) {
    case 1: return {171, kForm1};
    case 2: return {120, kForm2};
    case 3: return {184, kForm3};
    case 10: return {69, kForm10};
    case 13: return {86, kForm13};
    case 25: return {99, kForm25};
    default: return {};
  }
}

bool has_fixed_binding(int form) { return !fixed_binding(form).rows.empty(); }

int fixed_offset(int form, int field) {
  const FixedBinding binding = fixed_binding(form);
  if (field < 0 || field >= binding.fields) return -1;
  for (const BindingRow& r : binding.rows) {
    if (field < r.first || field > r.last || (field - r.first) % r.field_step != 0) continue;
    return r.offset + (field - r.first) / r.field_step * r.offset_step;
  }
  return -1;
}

}  // namespace ny94::screen
