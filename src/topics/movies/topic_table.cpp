#include "topics/movies/topic_table.h"

#include <array>
#include <vector>

namespace geo {
namespace {

constexpr std::array<TopicEntry, 16> kTopics = {{
    {0, "DaZhouDaYang", "大洲和大洋", "七大洲与四大洋", TopicGrade::World},
    {1, "JingWeiWang", "经纬网", "用经纬度确定位置", TopicGrade::World},
    {2, "JiangYu", "中国的疆域", "邻国与34个省级行政区", TopicGrade::China},
    {3, "DiTuYueDu", "地图的阅读", "比例尺、方向和图例", TopicGrade::World},
    {4, "ShiJieQiHou", "世界的气候", "气候类型及其分布", TopicGrade::World},
    {5, "DiXingDiShi", "中国的地形和地势", "五种地形与三级阶梯", TopicGrade::China},
    {6, "TieLu", "中国的铁路", "纵横交错的铁路干线", TopicGrade::China},
    {7, "DiQiuYunDong", "地球的运动", "自转、公转与四季", TopicGrade::World},
    {8, "DiZiJue", "地形口诀", "山脉、高原、盆地、平原", TopicGrade::China},
    {9, "QiZiJue", "气候口诀", "温度带与干湿地区", TopicGrade::China},
    {10, "ShuiZiJue", "河流口诀", "长江、黄河与湖泊", TopicGrade::China},
    {11, "TuZiJue", "土地资源口诀", "耕地、林地和草地", TopicGrade::China},
    {12, "ZhongGuoQiHou", "中国的气候", "季风与复杂多样的气候", TopicGrade::China},
    {13, "ZhongDong", "中东", "石油宝库与海上通道", TopicGrade::World},
    {14, "DongNanYa", "东南亚", "中南半岛与马来群岛", TopicGrade::World},
    {15, "JiDiDiQu", "极地地区", "南极洲与北冰洋", TopicGrade::World},
}};

std::vector<const TopicEntry*> Collect(TopicGrade grade) {
  std::vector<const TopicEntry*> found;
  for (const TopicEntry& topic : kTopics) {
    if (topic.grade == grade) found.push_back(&topic);
  }
  return found;
}

}  // namespace

std::span<const TopicEntry> TopicTable() { return kTopics; }

std::span<const TopicEntry* const> TopicsOf(TopicGrade grade) {
  static const std::vector<const TopicEntry*> world = Collect(TopicGrade::World);
  static const std::vector<const TopicEntry*> china = Collect(TopicGrade::China);
  return grade == TopicGrade::World ? world : china;
}

const TopicEntry* FindTopic(std::string_view stem) {
  for (const TopicEntry& topic : kTopics) {
    if (topic.stem == stem) return &topic;
  }
  return nullptr;
}

std::string_view GradeName(TopicGrade grade) {
  return grade == TopicGrade::World ? "World" : "China";
}

}  // namespace geo
