// The earth in space's parts: the table of geological time that labels the plate-motion bar,
// the bar's travel, the double tap, the video panel, and choosing a spacecraft by a held finger.

#include <gtest/gtest.h>

#include "../host/model_viewer.h"
#include "foundation/behaviours/drag_rotate.h"
#include "models/globe/globe_controls.h"
#include "models/space/earth_in_space.h"
#include "models/space/geologic_time.h"
#include "models/space/plate_motion.h"
#include "models/space/satellites.h"
#include "models/space/space_video_panel.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"

namespace geo {
namespace {

// The shape of content/space/geologic_time.json, cut down.
constexpr const char* kTable = R"({
  "eons": [{"name": "冥古宙", "from": 4600, "to": 4000}, {"name": "太古宙", "from": 4000, "to": 2500},
           {"name": "元古宙", "from": 2500, "to": 538.8}, {"name": "显生宙", "from": 538.8, "to": 0}],
  "eras": [{"name": "古太古代", "from": 4000, "to": 2500}, {"name": "新元古代", "from": 2500, "to": 538.8},
           {"name": "古生代", "from": 538.8, "to": 251.9}, {"name": "中生代", "from": 251.9, "to": 66},
           {"name": "新生代", "from": 66, "to": 0}],
  "periods": [{"name": "三叠纪", "from": 251.9, "to": 201.4}],
  "future": "未来",
  "axis": [{"second": 0, "ma": 4600}, {"second": 10, "ma": 538.8}, {"second": 63.88, "ma": 0},
           {"second": 68.88, "ma": -50}],
  "art": {"fish": "1f41f"},
  "life": [{"from": 538.8, "to": 0, "art": ["fish"], "text": "鱼"}]
})";

// A parse failure is recorded by EXPECT_TRUE, not thrown, and the caller goes on with an empty
// table, so its own checks fail as well. The error text is read only when the parse has failed.
GeologicTime Table() {
  auto table = ParseGeologicTime(kTable);
  EXPECT_TRUE(table) << table.error();
  return table ? *table : GeologicTime{};
}

TEST(GeologicTime, NamesTheEonAndEraOfATimeAndNothingOnABoundary) {
  const GeologicTime table = Table();
  struct Case {
    double ma;
    const char* eon;
    const char* era;
  };
  // The cut-down table has no era before 4000 Ma, so 4300 gets its eon and a dash. A time after
  // today, such as -20, keeps the last eon and takes the table's "future" text as its era. On a
  // boundary both names are empty, because the time belongs to neither neighbour.
  for (const Case& c :
       {Case{250, "显生宙", "中生代"}, Case{300, "显生宙", "古生代"}, Case{30, "显生宙", "新生代"},
        Case{1000, "元古宙", "新元古代"}, Case{4300, "冥古宙", "—"}, Case{-20, "显生宙", "未来"},
        Case{251.9, "", ""}, Case{538.8, "", ""}, Case{0, "", ""}}) {
    const EonEra names = EonEraAt(table, c.ma);
    EXPECT_EQ(names.eon, c.eon) << c.ma;
    EXPECT_EQ(names.era, c.era) << c.ma;
  }
}

// Between two axis points the time runs linearly: 36.94 s is midway between 10 s and 63.88 s, so
// it gives half of 538.8, which is 269.4 Ma.
TEST(GeologicTime, TheAxisTurnsSecondsIntoTimesAndBack) {
  const GeologicTime table = Table();
  EXPECT_DOUBLE_EQ(table.MaAt(0), 4600);
  EXPECT_DOUBLE_EQ(table.MaAt(10), 538.8);
  EXPECT_NEAR(table.MaAt(36.94), 269.4, 1e-9);  // halfway through the Phanerozoic
  EXPECT_DOUBLE_EQ(table.MaAt(-5), 4600);       // held at the ends
  EXPECT_DOUBLE_EQ(table.MaAt(100), -50);
  // The round trip works because the axis times only fall, from 4600 to -50, so each time has one
  // second. The list includes two axis points, 538.8 and 0, and a time in the future stretch.
  for (double ma : {4000.0, 538.8, 250.0, 66.0, 0.0, -25.0}) {
    EXPECT_NEAR(table.MaAt(table.SecondAt(ma)), ma, 1e-9);
  }
  EXPECT_DOUBLE_EQ(table.length(), 68.88);
}

TEST(GeologicTime, RefusesATableThatCouldMislabelTheBar) {
  const std::string good = kTable;
  // Replaces the first match of a fragment of the good table. If kTable changes and the fragment
  // is no longer there, find gives npos and replace throws, so a case can't pass with an unbroken
  // table.
  auto broken = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // After the eons come an axis whose seconds go 0, 70, 63.88 and so are out of order, a life
  // entry naming art the table lacks, JSON of the wrong shape, and text that is not JSON. Each
  // must come back as an error.
  for (const std::string& text :
       {broken(R"("to": 4000}, {"name": "太古宙", "from": 4000)",
               R"("to": 4100}, {"name": "太古宙", "from": 4000)"),  // a gap between eons
        broken(R"({"second": 10, "ma": 538.8})", R"({"second": 70, "ma": 538.8})"),
        broken(R"("art": ["fish"])", R"("art": ["whale"])"), std::string("[1, 2]"),
        std::string("not json")}) {
    EXPECT_FALSE(ParseGeologicTime(text)) << text;
  }
}

// 亿 is 100 Ma and 万 is 0.01 Ma: 251.9 becomes 2.519, rounded to 2.52亿, and 66 becomes 6600万. A
// negative time is in the future, so its sign turns into 年后.
TEST(GeologicTime, SaysTimesAsPupilsReadThem) {
  EXPECT_EQ(MaText(4600), "约46亿年前");
  EXPECT_EQ(MaText(251.9), "约2.52亿年前");
  EXPECT_EQ(MaText(66), "约6600万年前");
  EXPECT_EQ(MaText(0), "今天");
  EXPECT_EQ(MaText(-50), "约5000万年后");
}

TEST(PlateBar, KeepsTheBarOnItsTrackAndTheVideosInStep) {
  // The bar's position runs from 0 at the start down to -barLength at the end. A drag adds its
  // distance times the last argument, -100 + -50 * 0.5 = -125, and is then clamped. Position and
  // video time are proportional: -150 of -300 is half of 60000 ms.
  PlateBar bar{.barLength = 300};
  EXPECT_FLOAT_EQ(bar.Dragged(-100, -1000, 1), -300);  // past the end: at the end
  EXPECT_FLOAT_EQ(bar.Dragged(-100, 500, 1), 0);       // above the start: at the start
  EXPECT_FLOAT_EQ(bar.Dragged(-100, -50, 0.5f), -125);
  EXPECT_FLOAT_EQ(bar.MsAt(-150, 60000), 30000);
  EXPECT_FLOAT_EQ(bar.YAt(30000, 60000), -150);
}

struct SpaceModules : testing::ModelViewer {
  // Loads a module by its path and steps the world for 0.2 s before looking for its component. The
  // lookup takes the first T in the world.
  template <class T>
  T& Load(const std::string& path) {
    Globe_MainControl::instance->LoadTargetModularResource(path);
    Wait(0.2f);
    T* found = world.FindFirst<T>();
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
};

TEST(SpaceModules, TwoTapsWithinHalfASecondOpenTheRing) {
  SpaceModules m;
  auto& space = m.Load<Space_EarthController>("Prefabs/Space/EarthInSpace");
  Object& earth = *space.earth;
  // t1 holds the time of the last press in milliseconds. The press at 1500 must replace it even
  // though it opens nothing: 1999 is 499 ms after 1500 but 999 ms after 1000.
  space.t1 = 1000;
  space.PressOn(earth, 1500);  // 500 ms: two single taps
  m.Wait(0.1f);
  EXPECT_FALSE(space.waiQuan->activeSelf());
  space.PressOn(earth, 1999);  // 499 ms after the last
  m.Wait(0.1f);
  EXPECT_TRUE(space.waiQuan->activeSelf());
  // While the ring is up, a drag does not turn the earth.
  EXPECT_FALSE(space.move->enabled());
}

TEST(SpaceModules, ReturningFromASpacecraftsVideoGoesBackToTheSpacecraft) {
  SpaceModules m;
  auto& space = m.Load<Space_EarthController>("Prefabs/Space/EarthInSpace");
  space.ShowSatelliteUI();
  m.Wait(0.7f);
  space.PressOn(*m.world.FindObject("habo_skin"), 0);
  m.Wait(0.7f);
  EXPECT_TRUE(space.theClassTwo);
  // Return goes back one level at a time: from the video to the choice of spacecraft, then to the
  // ring.
  space.Return();
  m.Wait(0.7f);
  EXPECT_FALSE(space.theClassTwo);
  EXPECT_TRUE(space.satellite->activeSelf());
  EXPECT_TRUE(space.earth->activeSelf());
  for (auto& craft : Space_Satellite::instance->satellite) EXPECT_FALSE(craft->activeSelf());
  space.Return();  // and from the spacecraft to the ring
  m.Wait(0.7f);
  EXPECT_TRUE(space.theClassOne);
  EXPECT_TRUE(space.waiQuan->activeSelf());
  EXPECT_FALSE(space.returnBtn->activeSelf());
}

TEST(SpaceModules, AMissingVideoLeavesItsPanelUsable) {
  SpaceModules m;
  auto& satellites = m.Load<Globe_SatelliteControl>("Prefabs/Globe/Earth_Satellite");
  satellites.ShowTargetSatellite(0, "no-such-video.mp4", "哈勃空间望远镜");
  // The failure shows up only while the world is stepped, so this polls for up to 120 * 0.05 = 6 s
  // and stops early. The further wait lets the panel react before it is checked.
  for (int i = 0; i < 120 && !satellites.satelliteMovie->failed(); ++i) m.Wait(0.05f);
  m.Wait(0.1f);
  EXPECT_TRUE(satellites.movieUI->note->object().activeSelf());
  EXPECT_FALSE(satellites.movieUI->playBtn->activeSelf());
  EXPECT_EQ(satellites.movieUI->title->text, "哈勃空间望远镜");
  satellites.SatelliteMoviePanelControl();  // the arrow still slides it away
  m.Wait(1.1f);
  EXPECT_FALSE(satellites.isShow);
  EXPECT_TRUE(satellites.btn_Arrow->interactable);
}

TEST(SpaceModules, AFingerHeldOnASpacecraftChoosesItOnce) {
  SpaceModules m;
  auto& satellites = m.Load<Globe_SatelliteControl>("Prefabs/Globe/Earth_Satellite");
  satellites.ShowTargetSatellite(2, "tiangong.mp4", "天宫一号");
  // Playing hides the play button, which then serves as the witness: showing a spacecraft afresh
  // brings the button back, as the last choice below proves.
  satellites.movieUI->PlayMovie();
  EXPECT_FALSE(satellites.movieUI->playBtn->activeSelf());
  // Each frame of the hold asks again: the video is not opened anew nor its panel reset.
  for (int i = 0; i < 30; ++i) {
    satellites.ShowTargetSatellite(2, "tiangong.mp4", "天宫一号");
    m.Frame();
  }
  EXPECT_FALSE(satellites.movieUI->playBtn->activeSelf());
  EXPECT_EQ(satellites.shownIndex(), 2);
  satellites.ShowTargetSatellite(1, "gelunbiya.mp4", "哥伦比亚号");  // another one does
  EXPECT_TRUE(satellites.movieUI->playBtn->activeSelf());
  EXPECT_EQ(satellites.movieUI->title->text, "哥伦比亚号");
}

TEST(SpaceModules, TheBarOnABoundaryKeepsItsLabelsAndAPausedReleaseStaysPaused) {
  SpaceModules m;
  auto& plates = m.Load<Globe_PlateMotionControl>("Prefabs/Globe/Earth_PlateMotion");
  // The cut-down table and a length of 68880 ms, equal to its 68.88 s axis, replace whatever was
  // loaded, so the expected names depend on neither the content nor the video.
  plates.table = std::make_shared<const GeologicTime>(Table());
  plates.mediaLength = 68880;
  const float per_second = plates.bar.barLength / 68.88f;
  // The axis falls 538.8 Ma over 53.88 s here, 10 Ma a second, so 20 s is 438.8 Ma, inside 古生代.
  // Positions are negative because the bar travels from 0 down to -barLength.
  plates.UpdateLabels(-per_second * 20);  // 20 s: 431 Ma
  EXPECT_EQ(plates.zhou_Text->text, "显生宙");
  EXPECT_EQ(plates.dai_Text->text, "古生代");
  // EonEraAt gives empty names on a boundary; writing them would blank the labels as the bar
  // passes.
  plates.UpdateLabels(-per_second * 10);  // 538.8 Ma exactly: as they were
  EXPECT_EQ(plates.dai_Text->text, "古生代");
  plates.isPlay = false;  // the pupil paused
  plates.PointerDown();
  // Letting go makes the bar follow the video again, but must not start a video that was paused
  // before the press.
  plates.PointUpEvent();
  m.Wait(0.3f);
  EXPECT_TRUE(plates.autoFollow);
  EXPECT_FALSE(plates.mediaPlayer->isPlaying());
}

}  // namespace
}  // namespace geo
