// The pictures that the AR scene recognises: one PNG each under Textures/AR/ for the target
// database, the list Text/ARTargets.json that names them with their printed sizes, and the
// printable sheet ar/ar-targets.pdf (A4, one picture a page, the cube's net with cutting
// and folding marks on the last).
#include <cairo-pdf.h>
#include <cairo.h>
#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "bake/ar/ar_art_kit.h"
#include "bake/ar/ar_target_art.h"
#include "bake/files.h"
#include "bake/pictures/cairo_picture.h"
#include "bake/pictures/picture_files.h"
#include "bake/stages.h"
#include "platform/base/json.h"

namespace geo::bake {
namespace {

constexpr const char* kList = "Text/ARTargets.json";
constexpr const char* kSheet = "ar/ar-targets.pdf";

std::string PicturePath(const Folders& folders, const TargetArt& art) {
  return folders.Resource("Textures/AR/" + art.name + ".png");
}

std::vector<std::string> SourcePaths(const Folders& folders) {
  return {folders.Package(kDayEarthSource), folders.Package(kWorldSource),
          folders.Package(kChinaSource)};
}

// {"targets": [{"name", "picture", "width_mm", "height_mm"}], "cube": {...}, "coloring_map"}.
// The cube's faces are front, right, back, left, top, bottom, each upright as seen from
// outside; the top's up points to the back, the bottom's up to the front.
std::string TargetList() {
  Json targets = Json::array();
  for (const TargetArt& art : TargetArts()) {
    const double height_mm = art.print_width_mm * art.height / art.width;
    targets.push_back({{"name", art.name},
                       {"picture", "Textures/AR/" + art.name},
                       {"width_mm", art.print_width_mm},
                       {"height_mm", height_mm}});
  }
  const MapWindow map = ColoringMapWindow();
  Json list = {
      {"targets", targets},
      {"cube",
       {{"name", "Cube"},
        {"size_mm", 60},
        {"faces", {"Cube_1", "Cube_2", "Cube_3", "Cube_4", "Cube_5", "Cube_6"}},
        {"face_order", "front right back left top bottom"}}},
      {"coloring_map",
       {{"target", "Coloring"},
        {"x", map.x},
        {"y", map.y},
        {"width", map.width},
        {"height", map.height}}},
  };
  return list.dump(2);
}

constexpr double kMm = 72 / 25.4;  // PDF points a millimetre
constexpr double kA4Short = 210 * kMm, kA4Long = 297 * kMm;

void Words(cairo_t* cairo, const std::string& text, double size_pt, double x, double y,
           double width, bool bold = false) {
  PangoLayout* layout = pango_cairo_create_layout(cairo);
  const std::string font =
      fmt::format("Noto Sans CJK SC {} {}px", bold ? "Bold" : "Regular", size_pt);
  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_text(layout, text.c_str(), -1);
  cairo_set_source_rgb(cairo, 0.1, 0.14, 0.2);
  cairo_move_to(cairo, x, y);
  pango_cairo_show_layout(cairo, layout);
  g_object_unref(layout);
}

// Crop marks just outside each corner of the rectangle, for cutting it out.
void CropMarks(cairo_t* cairo, double x, double y, double width, double height) {
  constexpr double kGap = 2 * kMm, kLength = 6 * kMm;
  cairo_set_source_rgb(cairo, 0, 0, 0);
  cairo_set_line_width(cairo, 0.5);
  for (const double cx : {x, x + width}) {
    for (const double cy : {y, y + height}) {
      const double sx = cx == x ? -1 : 1, sy = cy == y ? -1 : 1;
      cairo_move_to(cairo, cx + sx * kGap, cy);
      cairo_line_to(cairo, cx + sx * (kGap + kLength), cy);
      cairo_move_to(cairo, cx, cy + sy * kGap);
      cairo_line_to(cairo, cx, cy + sy * (kGap + kLength));
    }
  }
  cairo_stroke(cairo);
}

// The art drawn at `width` points wide from (x, y), as vectors and text where it has them.
void PlaceArt(cairo_t* cairo, const TargetArt& art, const TargetSources& sources, double x,
              double y, double width, double turn = 0) {
  const double scale = width / art.width;
  cairo_save(cairo);
  cairo_translate(cairo, x, y);
  cairo_scale(cairo, scale, scale);
  if (turn != 0) {  // half a turn about the middle
    cairo_translate(cairo, art.width / 2.0, art.height / 2.0);
    cairo_rotate(cairo, turn);
    cairo_translate(cairo, -art.width / 2.0, -art.height / 2.0);
  }
  cairo_rectangle(cairo, 0, 0, art.width, art.height);
  cairo_clip(cairo);
  art.draw(cairo, sources, art.index);
  cairo_restore(cairo);
}

// A landscape page with one picture at its printed size and a line of words under it.
void PicturePage(cairo_t* cairo, cairo_surface_t* pdf, const TargetArt& art,
                 const TargetSources& sources, const std::string& words) {
  cairo_pdf_surface_set_size(pdf, kA4Long, kA4Short);
  const double width = art.print_width_mm * kMm;
  const double height = width * art.height / art.width;
  const double x = (kA4Long - width) / 2, y = 12 * kMm;
  PlaceArt(cairo, art, sources, x, y, width);
  CropMarks(cairo, x, y, width, height);
  Words(cairo, words, 9, x, y + height + 5 * kMm, width);
  cairo_show_page(cairo);
}

// The cube's net on a portrait page: a cross of six faces, tabs to glue, solid lines to cut
// along and dashed lines to fold.
void DrawCubeNet(cairo_t* cairo, const TargetSources& sources) {
  const double face = 60 * kMm, tab = 9 * kMm;
  const double left = (kA4Short - 3 * face) / 2, top = 34 * kMm;
  const auto cell = [&](int column, int row) {
    return std::pair{left + column * face, top + row * face};
  };
  const std::vector<TargetArt>& arts = TargetArts();
  // Net cell of each face, in the list's order: front, right, back, left, top, bottom. The
  // back hangs below the bottom, so it is printed upside down to stand upright once folded.
  const int cells[6][2] = {{1, 1}, {2, 1}, {1, 3}, {0, 1}, {1, 0}, {1, 2}};
  for (int i = 0; i < 6; ++i) {
    const auto [x, y] = cell(cells[i][0], cells[i][1]);
    PlaceArt(cairo, arts[3 + i], sources, x, y, face, i == 2 ? std::numbers::pi : 0);
  }
  // Tabs: trapezoids on the free edges of the side faces and the top.
  const auto tab_on = [&](double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    const double nx = -dy / length * tab, ny = dx / length * tab;  // outward, to the left
    const double inset = 0.25;
    cairo_move_to(cairo, x0, y0);
    cairo_line_to(cairo, x0 + dx * inset + nx, y0 + dy * inset + ny);
    cairo_line_to(cairo, x1 - dx * inset + nx, y1 - dy * inset + ny);
    cairo_line_to(cairo, x1, y1);
  };
  cairo_set_source_rgb(cairo, 0.93, 0.95, 0.98);
  const auto [lx, ly] = cell(0, 1);
  const auto [rx, ry] = cell(2, 1);
  const auto [tx, ty] = cell(1, 0);
  struct Edge {
    double x0, y0, x1, y1;
  };
  // Each edge runs so that its outside is on its left.
  const Edge tabs[] = {
      {lx + face, ly, lx, ly},                // left face, top
      {lx, ly + face, lx + face, ly + face},  // left face, bottom
      {lx, ly, lx, ly + face},                // left face, outer side
      {rx + face, ry, rx, ry},                // right face, top
      {rx, ry + face, rx + face, ry + face},  // right face, bottom
      {rx + face, ry + face, rx + face, ry},  // right face, outer side
      {tx + face, ty, tx, ty},                // top face, far edge
  };
  for (const Edge& edge : tabs) {
    tab_on(edge.x0, edge.y0, edge.x1, edge.y1);
    cairo_close_path(cairo);
    cairo_set_source_rgb(cairo, 0.9, 0.93, 0.97);
    cairo_fill_preserve(cairo);
    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_set_line_width(cairo, 0.8);
    cairo_stroke(cairo);
  }
  // Fold lines, dashed, between faces and where the tabs meet them.
  const double dash[] = {3, 2};
  cairo_set_dash(cairo, dash, 2, 0);
  cairo_set_source_rgb(cairo, 0.2, 0.3, 0.5);
  cairo_set_line_width(cairo, 0.8);
  const auto line = [&](double x0, double y0, double x1, double y1) {
    cairo_move_to(cairo, x0, y0);
    cairo_line_to(cairo, x1, y1);
  };
  line(left + face, top + face, left + face, top + 2 * face);          // left | front
  line(left + 2 * face, top + face, left + 2 * face, top + 2 * face);  // front | right
  for (int row = 1; row <= 3; ++row)
    line(left + face, top + row * face, left + 2 * face, top + row * face);
  for (const Edge& edge : tabs) line(edge.x0, edge.y0, edge.x1, edge.y1);
  cairo_stroke(cairo);
  cairo_set_dash(cairo, nullptr, 0, 0);
  // The cutting outline of the faces' own free edges.
  cairo_set_source_rgb(cairo, 0, 0, 0);
  cairo_set_line_width(cairo, 0.8);
  line(tx, ty, tx, ty + face);
  line(tx + face, ty, tx + face, ty + face);
  const auto [bx, by] = cell(1, 3);
  line(bx, by - face, bx, by + face);
  line(bx + face, by - face, bx + face, by + face);
  line(bx, by + face, bx + face, by + face);
  cairo_stroke(cairo);

  Words(cairo, "六大洲立方体", 18, left, 9 * kMm, 3 * face, true);
  Words(cairo,
        "沿实线剪下，沿虚线向里折，把灰色小翼涂上胶水粘在相邻的面内侧。做好后放在桌上，"
        "用摄像头对准任意一面。",
        9, left, 18 * kMm, 3 * face);
  Words(cairo, "✂ 实线：剪开    - - 虚线：折叠", 9, left + 2 * face + 2 * kMm, top + 3 * face,
        face);
}

void CubePage(cairo_t* cairo, cairo_surface_t* pdf, const TargetSources& sources) {
  cairo_pdf_surface_set_size(pdf, kA4Short, kA4Long);
  DrawCubeNet(cairo, sources);
  cairo_show_page(cairo);
}

// The net's page as a picture, 2 pixels a point, to show on screen what the sheet prints.
Result<> WriteNetPreview(const Folders& folders, const std::string& target) {
  auto sources = LoadTargetSources(folders.packages);
  if (!sources) return Failure{sources.error()};
  const int width = static_cast<int>(kA4Short * 2), height = static_cast<int>(kA4Long * 2);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_paint(cairo);
  cairo_scale(cairo, 2, 2);
  DrawCubeNet(cairo, *sources);
  cairo_destroy(cairo);
  Picture picture = PictureFromCairo(surface);
  cairo_surface_destroy(surface);
  return WritePng(target, picture);
}

Result<> WriteSheet(const Folders& folders, const std::string& target) {
  auto sources = LoadTargetSources(folders.packages);
  if (!sources) return Failure{sources.error()};
  MakeFolders(ParentFolder(target));
  const std::string partial = target + ".part";
  cairo_surface_t* pdf = cairo_pdf_surface_create(partial.c_str(), kA4Long, kA4Short);
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, "地理课堂 AR 识别图");
  cairo_t* cairo = cairo_create(pdf);
  const std::vector<TargetArt>& arts = TargetArts();
  PicturePage(cairo, pdf, arts[0], *sources,
              "地球仪：在「AR」里对准它，地球就会立在图上；点「3D」可以转到太空中自由观察。");
  PicturePage(cairo, pdf, arts[1], *sources,
              "涂色页：用彩笔给陆地和海洋涂色，再用摄像头对准，颜色会出现在 3D "
              "地球上；点「定格」留住颜色。");
  PicturePage(cairo, pdf, arts[2], *sources,
              "我的形象：对准它，你的形象会站上舞台，点「换装」试穿新衣服。");
  CubePage(cairo, pdf, *sources);
  for (const TargetArt& lesson : LessonTargetArts()) {
    PicturePage(cairo, pdf, lesson, *sources,
                "课程卡：对准它，这一课的模型就会立在卡片上；点「播放动画」跟着讲解学一学。");
  }
  for (const TargetArt& art : arts) {
    if (art.name != "Mars") continue;
    PicturePage(cairo, pdf, art, *sources,
                "火星：对准它，火星就会浮在图上；点「3D」可以在太空中转着看，看它的内部结构、卫星和"
                "探测器。");
  }
  cairo_destroy(cairo);
  cairo_surface_finish(pdf);
  const cairo_status_t status = cairo_surface_status(pdf);
  cairo_surface_destroy(pdf);
  if (status != CAIRO_STATUS_SUCCESS) {
    return Failure{target + ": " + cairo_status_to_string(status)};
  }
  auto bytes = ReadFile(partial);
  if (!bytes) return Failure{bytes.error()};
  std::remove(partial.c_str());
  return WriteFile(target, *bytes);
}

}  // namespace

Stage ArTargetsStage() {
  return {
      .name = "AR targets",
      .version = 5,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<Task> tasks;
        const std::vector<std::string> sources = SourcePaths(folders);
        for (const TargetArt& art : TargetArts()) {
          const std::string target = PicturePath(folders, art);
          tasks.push_back({
              .name = art.name,
              .inputs = sources,
              .outputs = {target},
              .run = [folders, &art, target]() -> Result<> {
                auto loaded = LoadTargetSources(folders.packages);
                if (!loaded) return Failure{loaded.error()};
                return WritePng(target, DrawTarget(art, *loaded));
              },
          });
        }
        const std::string list = folders.Resource(kList);
        tasks.push_back({
            .name = kList,
            .inputs = {},
            .outputs = {list},
            .run = [list] { return WriteFile(list, TargetList()); },
        });
        const std::string preview = folders.out + "/ar/cube-net.png";
        tasks.push_back({
            .name = "ar/cube-net.png",
            .inputs = sources,
            .outputs = {preview},
            .run = [folders, preview] { return WriteNetPreview(folders, preview); },
        });
        const std::string sheet = folders.out + "/" + kSheet;
        tasks.push_back({
            .name = kSheet,
            .inputs = sources,
            .outputs = {sheet},
            .run = [folders, sheet] { return WriteSheet(folders, sheet); },
        });
        return tasks;
      },
  };
}

}  // namespace geo::bake
