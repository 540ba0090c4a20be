// The two map puzzles' pictures and texts: China's 34 provinces, and China's 24 neighbours
// (14 by land, 6 across the sea, and the four seas). For each puzzle:
//   Art/Puzzle/<Puzzle>/board.png, border.png, pieces/<name>.png (and flags/<name>.png)
//   Text/<Puzzle>Data.json      the pieces' three texts, as the game reads them
//   Text/PuzzleLayout/<Puzzle>.json   where each piece lies on the board

#include <algorithm>

#include "bake/files.h"
#include "bake/globe/world_countries.h"
#include "bake/maps/echarts_geojson.h"
#include "bake/pictures/picture_files.h"
#include "bake/pictures/svg_picture.h"
#include "bake/puzzles/puzzle_board.h"
#include "bake/stages.h"
#include "platform/base/json.h"
#include "platform/ui/text_layout.h"

namespace geo::bake {
namespace {

using Kind = ProjectionOptions::Kind;

// Shared by both puzzles: BakeProvinces cuts its pieces from these shapes, while BakeNeighbours
// uses them only as China's homeland.
constexpr const char* kProvinceShapes = "echarts/map/json/china.json";
constexpr const char* kIslands = "echarts/map/json/province/hainan.json";
// Four by three, the same proportion as the flags/4x3 drawings that BakeFlag rasterises, so a flag
// is not stretched.
constexpr int kFlagWidth = 240, kFlagHeight = 180;

// One country around China. Its cca3 finds the country's shape, names the piece and its pictures,
// and is the name in the data file, so a code with no match among the loaded countries stops the
// bake.
struct Neighbour {
  const char* cca3;
  const char* kind;  // the third text: how the country borders China
};
// In the order the atlases list them, going round from the north-east.
constexpr Neighbour kNeighbours[] = {
    {"PRK", "陆上邻国"}, {"RUS", "陆上邻国"}, {"MNG", "陆上邻国"}, {"KAZ", "陆上邻国"},
    {"KGZ", "陆上邻国"}, {"TJK", "陆上邻国"}, {"AFG", "陆上邻国"}, {"PAK", "陆上邻国"},
    {"IND", "陆上邻国"}, {"NPL", "陆上邻国"}, {"BTN", "陆上邻国"}, {"MMR", "陆上邻国"},
    {"LAO", "陆上邻国"}, {"VNM", "陆上邻国"}, {"KOR", "隔海相望"}, {"JPN", "隔海相望"},
    {"PHL", "隔海相望"}, {"MYS", "隔海相望"}, {"BRN", "隔海相望"}, {"IDN", "隔海相望"},
};

// Everything is in board pixels: rect is x, y, width and height, and the label is rounded to whole
// pixels, so 412.5 becomes 413. Pieces keep the order of baked.layout.
Json LayoutJson(const PuzzleBoard& board, const BakedBoard& baked) {
  Json pieces = Json::array();
  for (const PieceLayout& at : baked.layout) {
    pieces.push_back({{"name", at.name},
                      {"rect", Json::array({at.x, at.y, at.width, at.height})},
                      {"label", Json::array({std::round(at.label_x), std::round(at.label_y)})}});
  }
  return {{"board", Json::array({board.width, board.height})}, {"pieces", std::move(pieces)}};
}

// Writes one puzzle's pictures and then its layout, returning at the first write that fails, so a
// freshly written layout means that its pictures went before it. Keys in extra_layout are copied
// in last and replace a key of the same name.
Result<> WriteBoard(const Folders& folders, const std::string& puzzle, const PuzzleBoard& board,
                    const BakedBoard& baked, Json extra_layout = Json::object()) {
  const std::string art = "Art/Puzzle/" + puzzle + "/";
  if (auto written = WritePng(folders.Resource(art + "board.png"), baked.board); !written)
    return written;
  if (auto written = WritePng(folders.Resource(art + "border.png"), baked.border); !written)
    return written;
  for (size_t i = 0; i < baked.pieces.size(); ++i) {
    // The picture at index i takes its file name from the layout at index i, so the two lists must
    // agree in length and order.
    const std::string path = folders.Resource(art + "pieces/" + baked.layout[i].name + ".png");
    if (auto written = WritePng(path, baked.pieces[i]); !written) return written;
  }
  Json layout = LayoutJson(board, baked);
  for (auto& [key, value] : extra_layout.items()) layout[key] = value;
  return WriteFile(folders.Resource("Text/PuzzleLayout/" + puzzle + ".json"), ToText(layout));
}

// Gives provinces, countries and seas the same four keys, so both data files have one form. A
// country puts its Chinese name, capital and border kind under province, provinceCenter and
// shortName; a sea puts its name, its kind and a fixed text there.
Json DataEntry(const std::string& name, const std::string& province, const std::string& centre,
               const std::string& short_name) {
  return {{"name", name},
          {"province", province},
          {"provinceCenter", centre},
          {"shortName", short_name}};
}

// China's conic, as the atlases draw it, with the South China Sea islands boxed bottom right.
PuzzleBoard ChinaBoard() {
  PuzzleBoard board;
  constexpr float kInsetWidth = 200, kInsetHeight = 270, kInsetMargin = 10;
  board.main = {.kind = Kind::Conic,
                .window = {73, 17.5, 135.5, 54},
                .area_width = float(board.width),
                .area_height = float(board.height),
                .keep_aspect = true};
  // The box is placed from the far edges: on the default 1320 by 920 board it starts at x = 1320 -
  // 200 - 10 = 1110 and y = 920 - 270 - 10 = 640, which leaves 10 pixels to the right and below.
  board.inset = ProjectionOptions{.kind = Kind::Conic,
                                  .window = {106, 3, 123, 24},
                                  .area_x = board.width - kInsetWidth - kInsetMargin,
                                  .area_y = board.height - kInsetHeight - kInsetMargin,
                                  .area_width = kInsetWidth,
                                  .area_height = kInsetHeight,
                                  .keep_aspect = true};
  board.homelandIsPiece = true;
  return board;
}

// Reads its three sources first, then walks the shapes in file order to fill pieces and data side
// by side. A shape's id is the key into the table, and the table's item becomes the name that ties
// the piece picture, the layout entry and the text together.
Result<> BakeProvinces(const Folders& folders) {
  auto provinces = LoadEchartsGeoJson(folders.Package(kProvinceShapes));
  if (!provinces) return Failure{provinces.error()};
  auto islands = LoadEchartsGeoJson(folders.Package(kIslands));
  if (!islands) return Failure{islands.error()};
  const std::string table_path = folders.Content("maps/provinces.json");
  auto table_text = ReadFile(table_path);
  if (!table_text) return Failure{table_text.error()};
  auto table = ParseJson(*table_text);
  if (!table || !table->is_object()) return Failure{table_path + ": not a JSON object"};

  PuzzleBoard board = ChinaBoard();
  board.homeland = *provinces;
  board.insetShapes = *islands;
  std::vector<PuzzlePiece> pieces;
  Json data = Json::array();
  for (const Shape& province : *provinces) {
    const Json& entry = Member(*table, province.id);
    const std::string item = StringAt(entry, "item");
    if (item.empty()) return Failure{table_path + ": no item name for " + province.id};
    pieces.push_back({.name = item, .shape = province});
    data.push_back(
        DataEntry(item, province.name, StringAt(entry, "capital"), StringAt(entry, "short")));
  }
  auto baked = BakePuzzleBoard(board, pieces);
  if (!baked) return Failure{baked.error()};
  if (auto written = WriteBoard(folders, "Provinces", board, *baked); !written) return written;
  return WriteFile(folders.Resource("Text/ProvincesData.json"),
                   ToText(Json{{"provinces", std::move(data)}}));
}

// Makes a shape of one ring from a sea's longitude and latitude pairs. A missing ring reads as an
// empty list and fails the same test as one with fewer than three points, the least that can
// enclose an area.
Result<Shape> SeaShape(const Json& sea) {
  Shape shape{.name = StringAt(sea, "item")};
  Ring ring;
  for (const Json& point : sea.value("ring", Json::array())) {
    if (!point.is_array() || point.size() != 2) return Failure{"a sea's ring needs [lon, lat]"};
    ring.push_back({point[0].get<float>(), point[1].get<float>()});
  }
  if (ring.size() < 3) return Failure{"the sea " + shape.name + " needs a ring"};
  shape.polygons.push_back({{std::move(ring)}});
  return shape;
}

// The flag drawings are filed under the lower-case two-letter code, so KP is read from kp.svg,
// while the caller names the target by the three-letter code.
Result<> BakeFlag(const Folders& folders, const Country& country, const std::string& target) {
  std::string code = country.cca2;
  std::ranges::transform(code, code.begin(), [](char c) { return char(std::tolower(c)); });
  const std::string source = folders.Package("flag-icons/flags/4x3/" + code + ".svg");
  auto svg = ReadFile(source);
  if (!svg) return Failure{svg.error()};
  auto flag = RasteriseSvg(*svg, source, kFlagWidth, kFlagHeight);
  if (!flag) return Failure{flag.error()};
  return WritePng(target, *flag);
}

// Gathers the countries of kNeighbours and then the seas, adding to pieces and data together so
// that the two lists match by position as well as by name. The flags are rasterised once the board
// is written, and the data file comes last.
Result<> BakeNeighbours(const Folders& folders) {
  auto countries = LoadWorldCountries(folders);
  if (!countries) return Failure{countries.error()};
  auto provinces = LoadEchartsGeoJson(folders.Package(kProvinceShapes));
  if (!provinces) return Failure{provinces.error()};
  const std::string seas_path = folders.Content("maps/seas.json");
  auto seas_text = ReadFile(seas_path);
  if (!seas_text) return Failure{seas_text.error()};
  auto seas = ParseJson(*seas_text);
  if (!seas || !seas->contains("seas")) return Failure{seas_path + ": no \"seas\" list"};

  PuzzleBoard board;
  // The central meridian is the middle of the window, (62 + 146) / 2 = 104, so the map leans
  // equally to both sides. Both parallels, 15 and 45, lie inside the window's latitudes.
  board.main = {.kind = Kind::Conic,
                .window = {62, -11, 146, 56},
                .area_width = float(board.width),
                .area_height = float(board.height),
                .keep_aspect = true,
                .central_lon = 104,
                .parallel1 = 15,
                .parallel2 = 45};
  board.homeland = *provinces;
  std::vector<PuzzlePiece> pieces;
  // Points into countries, which must stay alive and unchanged until the flags are baked at the
  // end.
  std::vector<const Country*> flags;
  Json data = Json::array();
  for (const Neighbour& neighbour : kNeighbours) {
    const auto found = std::ranges::find_if(
        *countries, [&](const WorldCountry& item) { return item.country.cca3 == neighbour.cca3; });
    if (found == countries->end()) return Failure{std::string("no shape for ") + neighbour.cca3};
    pieces.push_back({.name = neighbour.cca3, .shape = found->shape});
    flags.push_back(&found->country);
    data.push_back(DataEntry(neighbour.cca3, found->country.name_zh, found->country.capital_zh,
                             neighbour.kind));
  }
  for (const Json& sea : (*seas)["seas"]) {
    auto shape = SeaShape(sea);
    if (!shape) return Failure{seas_path + ": " + shape.error()};
    pieces.push_back({.name = shape->name, .shape = *shape, .sea = true});
    data.push_back(
        DataEntry(shape->name, StringAt(sea, "name"), StringAt(sea, "kind"), "中国近海"));
  }
  for (const WorldCountry& item : *countries) {
    const bool piece = std::ranges::any_of(
        kNeighbours, [&](const Neighbour& n) { return item.country.cca3 == n.cca3; });
    // CHN and TWN are not pieces, but they are kept out of the surrounding land too, because
    // China's area is already given by homeland.
    if (!piece && item.country.cca3 != "CHN" && item.country.cca3 != "TWN")
      board.land.push_back(item.shape);
  }
  auto baked = BakePuzzleBoard(board, pieces);
  if (!baked) return Failure{baked.error()};
  // Uses the same options as the board, so longitude 103, latitude 35 lands on the pixel where the
  // map shows it.
  const Vec2 china = MapProjection(board.main).Project({103, 35});
  Json extra{{"home_label", Json::array({std::round(china.x), std::round(china.y)})}};
  if (auto written = WriteBoard(folders, "Neighbours", board, *baked, extra); !written)
    return written;
  for (const Country* country : flags) {
    const std::string target =
        folders.Resource("Art/Puzzle/Neighbours/flags/" + country->cca3 + ".png");
    if (auto flag = BakeFlag(folders, *country, target); !flag) return flag;
  }
  return WriteFile(folders.Resource("Text/NeighboursData.json"),
                   ToText(Json{{"provinces", std::move(data)}}));
}

// The run display's digits: bold amber figures with a dark rim, so they read over the map.
Result<> BakeDigits(const Folders& folders) {
  constexpr Color kFill = Color::Hex(0xFFC43D), kRim = Color::Hex(0x2A1E00);
  constexpr int kRimWidth = 5;
  for (int digit = 0; digit <= 9; ++digit) {
    const std::string text = std::to_string(digit);
    const Picture fill =
        MakeTextLayout(text, {.size = 120, .bold = true, .colour = kFill}).Rasterise();
    const Picture rim =
        MakeTextLayout(text, {.size = 120, .bold = true, .colour = kRim}).Rasterise();
    // Room for the rim on every side: moving the digit in by 5 pixels keeps x + kRimWidth + dx at
    // 0 or more when dx is -5, and below out.width when dx is 5.
    Picture out(fill.width + 2 * kRimWidth, fill.height + 2 * kRimWidth);
    for (int dy = -kRimWidth; dy <= kRimWidth; ++dy) {
      for (int dx = -kRimWidth; dx <= kRimWidth; ++dx) {
        // Stamps the digit at the offsets within a disc of radius 5, which rounds the rim's
        // corners: (3, 4) gives 25 and is kept, (4, 4) gives 32 and is skipped.
        if (dx * dx + dy * dy > kRimWidth * kRimWidth) continue;
        for (int y = 0; y < rim.height; ++y) {
          for (int x = 0; x < rim.width; ++x) {
            const float a = rim.Get(x, y).a;
            std::uint8_t* at = out.At(x + kRimWidth + dx, y + kRimWidth + dy);
            const auto alpha = static_cast<std::uint8_t>(a * 255);
            // Keeps the strongest alpha of the stamps that meet on a pixel instead of adding them,
            // so overlaps do not harden soft edges and the order of the offsets does not matter.
            if (alpha > at[3]) at[0] = 0x2A, at[1] = 0x1E, at[2] = 0x00, at[3] = alpha;
          }
        }
      }
    }
    for (int y = 0; y < fill.height; ++y) {
      for (int x = 0; x < fill.width; ++x) {
        const Color top = fill.Get(x, y);
        // Besides saving work, this keeps a above zero, since mix divides by it.
        if (top.a <= 0) continue;
        const Color under = out.Get(x + kRimWidth, y + kRimWidth);
        const float a = top.a + under.a * (1 - top.a);
        // Weights each colour by its share of the alpha and divides by the total, so the result is
        // not premultiplied. Fill at 0.5 over rim at 1 gives a = 1 and an even mix of the two.
        const auto mix = [&](float t, float u) {
          return (t * top.a + u * under.a * (1 - top.a)) / a;
        };
        out.Set(x + kRimWidth, y + kRimWidth,
                {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a});
      }
    }
    const std::string target = folders.Resource("Art/Puzzle/Digits/" + text + ".png");
    if (auto written = WritePng(target, out); !written) return written;
  }
  return {};
}

std::vector<std::string> ProvinceOutputs(const Folders& folders) {
  return {folders.Resource("Art/Puzzle/Provinces/board.png"),
          folders.Resource("Text/ProvincesData.json"),
          folders.Resource("Text/PuzzleLayout/Provinces.json")};
}

std::vector<std::string> NeighbourOutputs(const Folders& folders) {
  return {folders.Resource("Art/Puzzle/Neighbours/board.png"),
          folders.Resource("Text/NeighboursData.json"),
          folders.Resource("Text/PuzzleLayout/Neighbours.json")};
}

}  // namespace

// Plans three tasks that write separate files and take no results from each other, so they can run
// at the same time and in any order. Each run holds its own copy of folders, because it is called
// after plan has returned.
Stage PuzzlePiecesStage() {
  return {
      .name = "puzzle pieces",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        std::vector<std::string> neighbour_inputs = WorldCountryInputs(folders);
        neighbour_inputs.push_back(folders.Package(kProvinceShapes));
        neighbour_inputs.push_back(folders.Content("maps/seas.json"));
        return std::vector<Task>{
            {.name = "Provinces",
             .inputs = {folders.Package(kProvinceShapes), folders.Package(kIslands),
                        folders.Content("maps/provinces.json")},
             .outputs = ProvinceOutputs(folders),
             .run = [folders] { return BakeProvinces(folders); }},
            {.name = "Digits",
             .inputs = {},
             .outputs = {folders.Resource("Art/Puzzle/Digits/9.png")},
             .run = [folders] { return BakeDigits(folders); }},
            {.name = "Neighbours",
             .inputs = neighbour_inputs,
             .outputs = NeighbourOutputs(folders),
             .run = [folders] { return BakeNeighbours(folders); }},
        };
      },
  };
}

}  // namespace geo::bake
