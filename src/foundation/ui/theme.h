#pragma once

#include "platform/math/color.h"

// The course's look, in one place: colours, sizes at the 1920 x 1080 design size, and type.
namespace geo::theme {

inline constexpr Color kBackdropTop = Color::Hex(0x0A1630);
inline constexpr Color kBackdropBottom = Color::Hex(0x14305C);
inline constexpr Color kCard = Color::Hex(0x1A335E);
inline constexpr Color kCardEdge = Color::Hex(0x2F5590);
inline constexpr Color kControl = Color::Hex(0x22406F);
inline constexpr Color kText = Color::Hex(0xF4F8FF);
inline constexpr Color kTextSoft = Color::Hex(0xA9C0E4);
inline constexpr Color kAccent = Color::Hex(0xFFC43D);
inline constexpr Color kAccentText = Color::Hex(0x2A1E00);  // text on the accent
inline constexpr Color kRight = Color::Hex(0x3DCB7F);
inline constexpr Color kWrong = Color::Hex(0xF2645A);
// Climate charts: the temperature curve and the precipitation bars.
inline constexpr Color kChartTemperature = Color::Hex(0xFF7A6B);
inline constexpr Color kChartRain = Color::Hex(0x4FA8F0);
inline constexpr Color kBubble = Color::Hex(0xFFFFFF);
inline constexpr Color kBubbleText = Color::Hex(0x1A2A48);
inline constexpr Color kShade = Color{0.02f, 0.05f, 0.12f, 0.72f};  // behind dialogs
inline constexpr Color kShadow = Color{0, 0, 0, 0.35f};

inline constexpr float kMargin = 48;
inline constexpr float kGap = 32;
inline constexpr float kCorner = 32;
inline constexpr float kSmallCorner = 20;
inline constexpr float kTouch = 88;  // the least size of anything tapped
inline constexpr float kEdge = 2;    // a card's border

inline constexpr float kTitleSize = 56;
inline constexpr float kHeadingSize = 40;
inline constexpr float kBodySize = 30;
inline constexpr float kSmallSize = 28;  // the least body text

// The quiz show: the podium's places and the name tags (the pupil's own is pink).
inline constexpr Color kGold = Color::Hex(0xFFC43D);
inline constexpr Color kSilver = Color::Hex(0xC9D6EA);
inline constexpr Color kBronze = Color::Hex(0xE08A4F);
inline constexpr Color kOwnTag = Color{0.86f, 0.329f, 0.764f, 0.8f};
inline constexpr Color kOtherTag = Color{0.121f, 0.3f, 0.486f, 0.8f};

}  // namespace geo::theme
