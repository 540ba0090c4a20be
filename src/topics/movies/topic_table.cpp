/*
 * Holds the fixed table of topics with their pause points, and the lookups by number, grade and
 * stem. All lookups hand out pointers or spans into the one constant table, so nothing is copied
 * and the results stay valid for the whole run. A topic's number doubles as its index, which a
 * compile-time check enforces. The order of the rows also sets the order within each grade.
 */
#include "topics/movies/topic_table.h"

#include <array>
#include <vector>

namespace geo {
namespace {

// Seconds of each topic's video where its narration has led up to an exercise; the bake lays
// the narration out to meet them.
constexpr PausePoint kDaZhouDaYang[] = {{48, 0}, {207, 1}, {394, 2}};
// Each pair is a second and an effect: {341, 0} stops at 5:41 of the video and shows effect 0.
constexpr PausePoint kJingWeiWang[] = {{341, 0}};
constexpr PausePoint kJiangYu[] = {{44, 0}, {404, 1}};
constexpr PausePoint kDiTuYueDu[] = {{120, 0}, {222, 1}};
constexpr PausePoint kShiJieQiHou[] = {{17, 0}, {618, 1}};
constexpr PausePoint kDiXingDiShi[] = {{23, 0}, {189, 1}, {276, 2}};
constexpr PausePoint kTieLu[] = {{23, 0}};
constexpr PausePoint kDiQiuYunDong[] = {{255, 0}, {273, 1}};
constexpr PausePoint kDiZiJue[] = {{362, 0}};
constexpr PausePoint kQiZiJue[] = {{263, 0}};
constexpr PausePoint kShuiZiJue[] = {{273, 0}};
constexpr PausePoint kTuZiJue[] = {{320, 0}};
constexpr PausePoint kZhongGuoQiHou[] = {{248, 0}};
constexpr PausePoint kZhongDong[] = {{182, 0}};
constexpr PausePoint kDongNanYa[] = {{247, 0}};
constexpr PausePoint kJiDiDiQu[] = {{91, 0}};

// Each row's last field is a span over an array above, which must therefore have static storage. A
// row put in the middle shifts the numbers of all that follow.
constexpr std::array<TopicEntry, kTopicCount> kTopics = {{
    {0, "DaZhouDaYang", "大洲和大洋", "七大洲与四大洋", TopicGrade::World, kDaZhouDaYang},
    {1, "JingWeiWang", "经纬网", "用经纬度确定位置", TopicGrade::World, kJingWeiWang},
    {2, "JiangYu", "中国的疆域", "邻国与34个省级行政区", TopicGrade::China, kJiangYu},
    {3, "DiTuYueDu", "地图的阅读", "比例尺、方向和图例", TopicGrade::World, kDiTuYueDu},
    {4, "ShiJieQiHou", "世界的气候", "气候类型及其分布", TopicGrade::World, kShiJieQiHou},
    {5, "DiXingDiShi", "中国的地形和地势", "五种地形与三级阶梯", TopicGrade::China, kDiXingDiShi},
    {6, "TieLu", "中国的铁路", "纵横交错的铁路干线", TopicGrade::China, kTieLu},
    {7, "DiQiuYunDong", "地球的运动", "自转、公转与四季", TopicGrade::World, kDiQiuYunDong},
    {8, "DiZiJue", "地形口诀", "山脉、高原、盆地、平原", TopicGrade::China, kDiZiJue},
    {9, "QiZiJue", "气候口诀", "温度带与干湿地区", TopicGrade::China, kQiZiJue},
    {10, "ShuiZiJue", "河流口诀", "长江、黄河与湖泊", TopicGrade::China, kShuiZiJue},
    {11, "TuZiJue", "土地资源口诀", "耕地、林地和草地", TopicGrade::China, kTuZiJue},
    {12, "ZhongGuoQiHou", "中国的气候", "季风与复杂多样的气候", TopicGrade::China, kZhongGuoQiHou},
    {13, "ZhongDong", "中东", "石油宝库与海上通道", TopicGrade::World, kZhongDong},
    {14, "DongNanYa", "东南亚", "中南半岛与马来群岛", TopicGrade::World, kDongNanYa},
    {15, "JiDiDiQu", "极地地区", "南极洲与北冰洋", TopicGrade::World, kJiDiDiQu},
}};

// The numbers count the rows, so a topic's number is its place.
constexpr bool NumbersArePlaces() {
  for (std::size_t i = 0; i < kTopics.size(); ++i) {
    // With a row too few, the last place would be filled with zeros: type 0 at place 15 fails
    // here. A row too many does not compile at all.
    if (kTopics[i].type != static_cast<int>(i)) return false;
  }
  return true;
}
static_assert(NumbersArePlaces());

std::vector<const TopicEntry*> Collect(TopicGrade grade) {
  std::vector<const TopicEntry*> found;
  for (const TopicEntry& topic : kTopics) {
    // The table is walked from the top, so World gets 0, 1, 3, 4, 7, 13, 14, 15 and China the
    // other eight, each in rising order.
    if (topic.grade == grade) found.push_back(&topic);
  }
  return found;
}

}  // namespace

std::span<const TopicEntry> TopicTable() { return kTopics; }

const TopicEntry* TopicOfType(int type) {
  // The range is tested before the cast, which would turn -1 into a huge index; 16 is the first
  // number above the range to give null.
  if (type < 0 || type >= kTopicCount) return nullptr;
  return &kTopics[static_cast<std::size_t>(type)];
}

std::span<const TopicEntry* const> TopicsOf(TopicGrade grade) {
  // The vectors are static because the returned span owns nothing; a local vector would be gone
  // before the caller read it.
  static const std::vector<const TopicEntry*> world = Collect(TopicGrade::World);
  static const std::vector<const TopicEntry*> china = Collect(TopicGrade::China);
  return grade == TopicGrade::World ? world : china;
}

const TopicEntry* FindTopic(std::string_view stem) {
  for (const TopicEntry& topic : kTopics) {
    // The whole stem must match, case included: "JiangYu" finds topic 2, "jiangyu" finds nothing.
    if (topic.stem == stem) return &topic;
  }
  return nullptr;
}

std::string_view GradeName(TopicGrade grade) {
  return grade == TopicGrade::World ? "World" : "China";
}

}  // namespace geo
