#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Image;
class Text;
struct CityNormals;
struct ClimateType;

// What the precipitation bars are drawn from: twelve heights "_JiangShui1" … "_JiangShui12",
// each 0..1 of the chart's height (1 = 600 mm), on the bars' own object.
class PrecipitationBars : public Component {
 public:
  std::array<Handle<Image>, 12> bars;  // January first, anchored at the chart's floor
  float fullHeight = 1;                // canvas units of a height of 1

  bool SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

 protected:
  void OnLateFrame() override;

 private:
  std::array<float, 12> heights_{};
  bool dirty_ = true;
};

// The precipitation bars of a climate chart grow from nothing to their monthly values over
// `time` seconds each time they are shown or reset.
class TX_JiangShuiLiang : public Component {
 public:
  static constexpr float kFullScale = 600;  // mm at the top of the chart

  Handle<Object> jiangshuizhuzi;  // carries the PrecipitationBars
  bool isrun = true;
  float jiangshui1 = 0, jiangshui2 = 0, jiangshui3 = 0, jiangshui4 = 0, jiangshui5 = 0,
        jiangshui6 = 0, jiangshui7 = 0, jiangshui8 = 0, jiangshui9 = 0, jiangshui10 = 0,
        jiangshui11 = 0, jiangshui12 = 0;  // mm a month
  float t = 0;                             // progress 0..1
  float time = 2;                          // seconds to grow
  bool isopen = true;
  std::array<float, 12> tempjiangshui{};  // the heights now drawn
  std::array<float, 12> j{};              // each month's value / 600
  Handle<PrecipitationBars> mat;

  // One growth step.
  void Cur();
  // Grows again from nothing.
  void TXReset();
  void SetValues(const std::array<float, 12>& mm);

 protected:
  void OnBegin() override;
  void OnShown() override;
  void OnHidden() override;
  void OnFrame() override;

 private:
  float& Month(int i);
  void Write();
};

// The climate chart's face: its title, the temperature curve with its dots, the axes' figures
// and the year's sums; the bars are TX_JiangShuiLiang's.
class ClimateChart : public Component {
 public:
  Handle<Text> title, subtitle, summary;
  Handle<Object> curve;  // holds the curve's segments and dots, in chart units
  Handle<TX_JiangShuiLiang> bars;
  float plotWidth = 1, plotHeight = 1;  // canvas units of the plotting area
  bool revealName = true;               // the quiz hides the climate's name
  std::string shown;                    // the key of the type on the chart

  void Show(const ClimateType& type, const CityNormals& city);
  // The temperature's place on the chart: −30 °C at the floor, 40 °C at the top.
  static float TemperatureHeight(float celsius) { return (celsius + 30) / 70; }
};

// "1 285" for 1285, as the chart's figures read.
std::string GroupedNumber(int value);

}  // namespace geo
