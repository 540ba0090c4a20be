#include "models/globe/globe_modules.h"

#include <cmath>

#include "fmt/format.h"
#include "foundation/shell/screen_match.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "models/globe/earth_model.h"
#include "models/globe/globe_atlas.h"
#include "models/globe/globe_controls.h"
#include "models/globe/globe_info_panel.h"
#include "models/globe/globe_load_asset_control.h"
#include "models/globe/globe_navigator.h"
#include "models/globe/globe_net.h"
#include "models/globe/globe_pickers.h"
#include "models/globe/sphere_fill.h"
#include "models/globe/surface_tint.h"
#include "models/host/lazy_mesh.h"
#include "platform/base/json.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr float kLineRadius = 1.004f;  // lines float just above the surface
constexpr float kStep = 2;             // degrees between a line's points at most

Globe_LoadAssetControl* Loader(World& world) { return world.FindFirst<Globe_LoadAssetControl>(); }
Globe_InfoPanelControl* Panel(World& world) { return world.FindFirst<Globe_InfoPanelControl>(); }

// The plain earth, still, with its sphere named "Earth"; returns the sphere.
Object& Earth(Object& root) {
  // The template's root turns the whole globe, so the sphere starts unturned here.
  // Upright, with north at the top, as the net and the labels read best.
  Object& axis = BuildEarth(root.scene(), {.tilt = 0, .turnSpeed = 0, .startLongitude = 0}, &root);
  Object& earth = *axis.Find("Earth");
  earth.Add<SphereCollider>().radius = 1;
  axis.Add<Globe_Move>().turnByDrag = false;
  return earth;
}

// A ring of places as a line on the sphere, in its object's frame.
void AddRing(Object& parent, const LonLatRing& ring, Color color, float width, bool loop) {
  std::vector<Vec3> points;
  for (size_t i = 0; i + 1 < ring.size() + (loop ? 1 : 0); ++i) {
    const LonLat a = ring[i], b = ring[(i + 1) % ring.size()];
    auto arc = SphereArc(a, b, kLineRadius, kStep);
    points.insert(points.end(), arc.begin(), arc.end() - 1);
  }
  if (!loop && !ring.empty()) points.push_back(OnSphere(ring.back()) * kLineRadius);
  Object& object = parent.scene().Create("line", &parent);
  LineRenderer& line = object.Add<LineRenderer>();
  line.useWorldSpace = false;
  line.width = width;
  line.loop = loop;
  line.SetColor(color);
  line.SetPoints(std::move(points));
}

// A country's highlight: its outline in the accent colour, drawn when first shown.
class OutlineEffect : public Component {
 public:
  std::vector<const AtlasCountry*> countries;
  Color color = theme::kAccent;

 protected:
  void OnShown() override {
    if (built_) return;
    built_ = true;
    for (const AtlasCountry* country : countries) {
      for (const auto& polygon : country->polygons) {
        // Outer rings only: a lake inside a country needs no mark of its own.
        if (polygon.empty()) continue;
        AddRing(object(), polygon.front(), color, 3, true);
        if (fill) AddFill(polygon.front());
      }
    }
  }

 public:
  bool fill = true;

 private:
  // A see-through tint over the country. It is drawn without the depth test, so that its flat
  // triangles never sink under the curved surface; the far side's face away and are culled.
  void AddFill(const LonLatRing& ring) {
    MeshData data = FillRing(ring, 1.002f);
    if (data.indices.empty()) return;
    Object& tint = object().scene().Create("fill", &object());
    auto& renderer = tint.Add<MeshRenderer>();
    renderer.material = Material::Make(MaterialKind::Unlit);
    renderer.material->SetColor(color.WithAlpha(0.35f));
    renderer.material->SetState({.depth_test = false,
                                 .depth_write = false,
                                 .blend = BlendMode::Alpha,
                                 .cull = CullMode::Front});
    renderer.sortingOrder = 2;  // over the clouds and the air
    tint.Add<LazyMesh>().data = std::move(data);
  }

 private:
  bool built_ = false;
};

// Hits on the globe stand for the child named after the item at that place.
class ItemPicker : public GlobeSurfacePicker {
 public:
  std::function<std::string(LonLat)> itemAt;
  Handle<Object> items;

  Object* ObjectAt(LonLat place) const override {
    const std::string name = itemAt ? itemAt(place) : std::string();
    return name.empty() || !items ? nullptr : items->Find(name);
  }
};

Object& PickableItem(Object& items, const std::string& name, const std::string& assets) {
  Object& item = items.scene().Create(name, &items);
  Object& effect = items.scene().Create("effect", &item);
  effect.SetActive(false);
  auto& data = item.Add<WorldMap_CountryControl>();
  data.countryEffect = &effect;
  data.assetsName = assets;
  return item;
}

std::string AreaText(const AtlasCountry& country) {
  // The textbooks give China's land area as 9.6 million km², rounder than the data's.
  const double area = country.name == "CHN" ? 9.6e6 : country.areaKm2;
  if (area >= 1e5) return fmt::format("约{}万平方千米", static_cast<int>(std::round(area / 1e4)));
  if (area >= 1e4) return fmt::format("约{:.1f}万平方千米", area / 1e4);
  return fmt::format("约{}平方千米", static_cast<int>(std::round(area)));
}

// The countries' titles and texts, from the country data and their paragraphs.
void FillCountryTexts(Globe_LoadAssetControl& loader) {
  Json paragraphs = Json::object();
  if (auto text = LoadResourceText("models/country_paragraphs")) {
    if (auto parsed = ParseJson(*text); parsed && parsed->is_object()) paragraphs = *parsed;
  }
  for (const AtlasCountry& country : CountryAtlas::Shared().countries()) {
    std::string info = fmt::format("{}位于{}，首都{}，面积{}。", country.nameZh, country.continent,
                                   country.capital, AreaText(country));
    if (!country.note.empty()) info += country.note + "。";
    info += StringAt(paragraphs, country.name);
    loader.SetItemText(country.name, country.nameZh, std::move(info));
  }
}

// Fills the panel's countries when the module starts, and finds the panel for its picker.
class CountryModule : public Component {
 protected:
  void OnCreate() override {
    if (auto* picker = Get<Globe_CountryControl>()) {
      picker->loadControl = Loader(world());
      picker->infoControl = Panel(world());
      if (picker->loadControl) FillCountryTexts(*picker->loadControl);
    }
    if (auto* picker = Get<Globe_PlateControl>()) {
      picker->loadControl = Loader(world());
      picker->infoControl = Panel(world());
      if (showStructure) StartRoutine(ShowStructure());
    }
  }
  // The theory of the plates fills the card once the module before has gone, at the end of
  // the frame that swapped them, and taken its card with it.
  Routine ShowStructure() {
    co_await NextFrame();
    auto* picker = Get<Globe_PlateControl>();
    if (!picker || !picker->loadControl) co_return;
    picker->loadControl->LoadPlateStructureInfo();
    if (picker->infoControl && !picker->infoControl->isShow)
      picker->infoControl->ArrowBtnClickEvent();
  }
  void OnDestroyed() override {
    if (auto* loader = Loader(world())) loader->ClearItems();
  }

 public:
  bool showStructure = false;
};

void BuildNormal(Object& root) {
  Earth(root);
  root.Add<Globe_EnvironmentalLightControl>().intensity = 1;
}

void BuildCountries(Object& root) {
  Object& earth = Earth(root);
  Object& items = root.scene().Create("Countries", &earth);
  const CountryAtlas& atlas = CountryAtlas::Shared();
  for (const AtlasCountry& country : atlas.countries()) {
    Object& item = PickableItem(items, country.name, country.name);
    item.child(0).Add<OutlineEffect>().countries = {&country};
  }
  auto& picker = earth.Add<ItemPicker>();
  picker.items = &items;
  picker.itemAt = [&atlas](LonLat place) {
    const AtlasCountry* country = atlas.At(place);
    return country ? country->name : std::string();
  };
  root.Add<Globe_CountryControl>();
  root.Add<CountryModule>();
}

// The mask cells, and the tints: 0.25° for what follows a coast, the plates' own 0.5° grid.
constexpr int kFineWidth = 1440, kFineHeight = 720;
constexpr int kPlateWidth = 720, kPlateHeight = 360;
constexpr float kTintAlpha = 0.5f;                         // a chosen continent's tint
constexpr Color kWaterTint = Color::Hex(0x38D0FF, 0.62f);  // a chosen ocean: still water
constexpr float kChosenPlateAlpha = 0.45f;  // the chosen plate, lit up over the plates' map

// Antarctica is in no country's outline: it is the land south of 60° S that no ocean holds.
bool IsAntarctica(const PlateAtlas& plates, LonLat place) {
  return place.lat < -60 && plates.OceanAt(place) < 0;
}

// Russia east of the Urals (60° E) is in Asia, Chukotka beyond the date line too.
bool IsAsianRussia(LonLat place) {
  const float lon = WrapLongitude(place.lon);
  return lon > 60 || lon < 0;
}

// The continent's item name, from the country under the place.
std::string ContinentAt(const CountryAtlas& atlas, const PlateAtlas& plates, LonLat place) {
  static const std::map<std::string, std::string, std::less<>> kNames = {
      {"亚洲", "Asia"},           {"欧洲", "Europe"},         {"非洲", "Africa"},
      {"北美洲", "NorthAmerica"}, {"南美洲", "SouthAmerica"}, {"大洋洲", "Oceania"},
      {"南极洲", "Antarctica"}};
  const AtlasCountry* country = atlas.At(place);
  if (!country) return IsAntarctica(plates, place) ? "Antarctica" : std::string();
  if (country->name == "RUS") return IsAsianRussia(place) ? "Asia" : "Europe";
  auto found = kNames.find(country->continent);
  return found == kNames.end() ? std::string() : found->second;
}

// The masks are painted on the worker thread: they take the atlases, loaded on the main thread
// when the module was built, and never load them.

// All the land of the countries' outlines and Antarctica, made once: oceans stop at its coast.
const CoverMask& LandMask(const CountryAtlas& atlas, const PlateAtlas& plates) {
  static const CoverMask land = [&] {
    std::vector<const AtlasCountry*> all;
    for (const AtlasCountry& country : atlas.countries()) all.push_back(&country);
    CoverMask mask = CountriesMask(all, kFineWidth, kFineHeight);
    for (int y = 0; y < mask.height; ++y) {
      for (int x = 0; x < mask.width; ++x) {
        if (IsAntarctica(plates, mask.Centre(x, y))) mask.Cover(x, y);
      }
    }
    return mask;
  }();
  return land;
}

// The continent's land: its countries' outlines, with Russia parted at the Urals, and for
// Antarctica the land round the pole.
CoverMask ContinentMask(const std::string& name, const std::vector<const AtlasCountry*>& members,
                        const CountryAtlas& atlas, const PlateAtlas& plates) {
  CoverMask mask = CountriesMask(members, kFineWidth, kFineHeight);
  const AtlasCountry* russia = atlas.Find("RUS");
  const bool parted = russia && (name == "Asia" || name == "Europe");
  const CoverMask russian = parted ? CountriesMask({russia}, kFineWidth, kFineHeight) : CoverMask();
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const LonLat place = mask.Centre(x, y);
      if (name == "Antarctica" && IsAntarctica(plates, place)) mask.Cover(x, y);
      if (!parted || !russian.covered(x, y)) continue;
      mask.cells[size_t(y) * mask.width + x] = IsAsianRussia(place) == (name == "Asia");
    }
  }
  return mask;
}

// The ocean's water, on the fine cells: the grid's ocean there, or beside it where the coarse
// grid calls a coastal cell land that the outlines leave as sea.
CoverMask OceanMask(int ocean, const CountryAtlas& atlas, const PlateAtlas& plates) {
  const CoverMask& land = LandMask(atlas, plates);
  return MaskWhere(kFineWidth, kFineHeight, [&](LonLat place) {
    const int x = static_cast<int>((place.lon + 180) / land.cellDegrees());
    const int y = static_cast<int>((90 - place.lat) / land.cellDegrees());
    if (land.covered(x, y)) return false;
    const int here = plates.OceanAt(place);
    if (here >= 0 || place.lat < -60) return here == ocean;
    for (LonLat step : {LonLat{0.5f, 0}, LonLat{-0.5f, 0}, LonLat{0, 0.5f}, LonLat{0, -0.5f}}) {
      const int beside = plates.OceanAt({place.lon + step.lon, place.lat + step.lat});
      if (beside >= 0) return beside == ocean;
    }
    return false;
  });
}

// A chosen item's see-through tint, under its object.
void AddTint(Object& effect, Color color, std::function<CoverMask()> mask) {
  effect.Add<SurfaceTint>().paint = [color, mask = std::move(mask)] {
    return TintPicture(mask(), color, color.WithAlpha(0.95f));
  };
}

// A name label that rides the globe at a place, on the module's pixel canvas.
Object& SurfaceLabel(Object& canvas, Object& globe, const std::string& text, LonLat place,
                     Color color, float size) {
  Object& anchor = globe.scene().Create("at_" + text, &globe);
  anchor.transform().SetLocalPosition(OnSphere(place) * kLineRadius);
  Text& label = ui::MakeLabel(
      canvas, text, text,
      {.size = size, .color = color, .bold = true, .align = TextAlign::Centre, .wrap = false});
  label.object().rect()->anchorMin = label.object().rect()->anchorMax = {0, 0};
  label.object().rect()->sizeDelta = {size * (text.size() / 3 + 2), size * 1.4f};
  auto& rider = label.object().Add<GlobeSurfaceLabel>();
  rider.anchor = &anchor;
  rider.normal = OnSphere(place);
  return label.object();
}

Object& PixelCanvas(Object& root) {
  Object& canvas = ui::MakeCanvas(root.scene(), "labels");
  canvas.SetParent(&root);
  Canvas& pixels = *canvas.Get<Canvas>();
  pixels.scaleWithScreen = false;
  pixels.constantScale = 1;
  return canvas;
}

void BuildContinents(Object& root) {
  Object& earth = Earth(root);
  earth.Add<EarthPaint>();
  Object& items = root.scene().Create("Regions", &earth);
  const CountryAtlas& atlas = CountryAtlas::Shared();
  const PlateAtlas& plates = PlateAtlas::Shared();
  std::map<std::string, std::vector<const AtlasCountry*>> members;
  for (const AtlasCountry& country : atlas.countries()) {
    members[ContinentAt(atlas, plates, country.label)].push_back(&country);
  }
  Object& canvas = PixelCanvas(root);
  struct Named {
    const char* name;
    const char* nameZh;
    LonLat label;
  };
  for (const Named& continent :
       {Named{"Asia", "亚洲", {95, 47}}, Named{"Europe", "欧洲", {22, 53}},
        Named{"Africa", "非洲", {20, 8}}, Named{"NorthAmerica", "北美洲", {-100, 45}},
        Named{"SouthAmerica", "南美洲", {-60, -12}}, Named{"Oceania", "大洋洲", {134, -24}},
        Named{"Antarctica", "南极洲", {60, -78}}}) {
    Object& item = items.scene().Create(continent.name, &items);
    Object& effect = items.scene().Create("effect", &item);
    effect.SetActive(false);
    // One tint with its coast for the whole continent, without its countries' borders.
    AddTint(effect, theme::kAccent.WithAlpha(kTintAlpha),
            [name = std::string(continent.name), countries = members[continent.name], &atlas,
             &plates] { return ContinentMask(name, countries, atlas, plates); });
    auto& region = item.Add<WorldMap_PlateControl>();
    region.plateObjEffect = &effect;
    region.assetsName = continent.name;
    item.Add<LandPlateTag>();
    SurfaceLabel(canvas, earth, continent.nameZh, continent.label, theme::kText, 26);
  }
  const LonLat ocean_places[] = {{0, 84}, {80, -22}, {-32, 12}, {-160, 5}};
  for (size_t i = 0; i < plates.oceans().size(); ++i) {
    const AtlasRegion& ocean = plates.oceans()[i];
    Object& item = items.scene().Create(ocean.name, &items);
    Object& effect = items.scene().Create("effect", &item);
    effect.SetActive(false);
    AddTint(effect, kWaterTint,
            [i, &atlas, &plates] { return OceanMask(static_cast<int>(i), atlas, plates); });
    SurfaceLabel(canvas, earth, ocean.nameZh, ocean_places[std::min<size_t>(i, 3)], theme::kText,
                 28);
    auto& region = item.Add<WorldMap_PlateControl>();
    region.plateObjEffect = &effect;
    region.assetsName = ocean.name;
  }
  auto& picker = earth.Add<ItemPicker>();
  picker.items = &items;
  picker.itemAt = [&atlas, &plates](LonLat place) {
    std::string continent = ContinentAt(atlas, plates, place);
    if (!continent.empty()) return continent;
    const int ocean = plates.OceanAt(place);
    return ocean < 0 || ocean >= static_cast<int>(plates.oceans().size())
               ? std::string()
               : plates.oceans()[ocean].name;
  };
  root.Add<Globe_PlateControl>();
  root.Add<CountryModule>();
}

void BuildPlates(Object& root) {
  Object& earth = Earth(root);
  Object& items = root.scene().Create("Plates", &earth);
  const PlateAtlas& plates = PlateAtlas::Shared();
  // The plates' map, each plate in its colour with its land lighter, in place of the photograph.
  earth.Add<EarthPaint>().basePath = "Textures/Earth/Plates";
  if (Material* surface = earth.Get<MeshRenderer>()->material.get()) {
    surface->SetFloat("cloud_opacity", 0);
    surface->SetFloat("night_strength", 0);
  }
  for (const LonLatRing& boundary : plates.boundaries()) {
    AddRing(earth, boundary, Color::Hex(0xF2645A), 3.5f, false);
  }
  Object& canvas = PixelCanvas(root);
  // Each plate's name where it is broad, twice for those that reach round the globe, so that
  // every side of the globe shows the plates it holds.
  const std::map<std::string, std::vector<LonLat>, std::less<>> label_places = {
      {"EurasianPlate", {{90, 50}}},
      {"AfricanPlate", {{20, 5}}},
      {"IndianOceanPlate", {{80, -20}}},
      {"PacificPlate", {{-140, -15}, {165, 20}}},
      {"AmericanPlate", {{-100, 45}, {-60, -12}}},
      {"AntarcticPlate", {{40, -72}, {-120, -72}}}};
  for (size_t i = 0; i < plates.plates().size(); ++i) {
    const AtlasRegion& plate = plates.plates()[i];
    Object& item = items.scene().Create(plate.name, &items);
    Object& effect = items.scene().Create("effect", &item);
    effect.SetActive(false);
    effect.Add<SurfaceTint>().paint = [&plates, i] {
      const CoverMask mask = MaskWhere(kPlateWidth, kPlateHeight, [&plates, i](LonLat place) {
        return plates.PlateAt(place) == static_cast<int>(i);
      });
      return TintPicture(mask, Color::White().WithAlpha(kChosenPlateAlpha));
    };
    if (auto places = label_places.find(plate.name); places != label_places.end()) {
      for (LonLat place : places->second) {
        // A place that the plate's grid gives to another plate gets no name.
        if (plates.PlateAt(place) != static_cast<int>(i)) continue;
        SurfaceLabel(canvas, earth, plate.nameZh, place, theme::kText, 26);
      }
    }
    auto& region = item.Add<WorldMap_PlateControl>();
    region.plateObjEffect = &effect;
    region.assetsName = plate.name;
    item.Add<LandPlateTag>();
  }
  auto& picker = earth.Add<ItemPicker>();
  picker.items = &items;
  picker.itemAt = [&plates](LonLat place) {
    const int plate = plates.PlateAt(place);
    return plate < 0 || plate >= static_cast<int>(plates.plates().size())
               ? std::string()
               : plates.plates()[plate].name;
  };
  root.Add<Globe_PlateControl>();
  root.Add<CountryModule>().showStructure = true;
}

// The net's options at the right edge: 225 wide, so that x = -112.5 shows it exactly and
// 112.5 puts it just off the screen of the 1334 x 750 design.
void BuildNetPanel(Object& root, Globe_JingWeiWangControl& net) {
  constexpr float kUnit = 1334.f / 1920.f, kHeight = theme::kTouch * kUnit, kGap = 12;
  Object& canvas = ui::MakeCanvas(root.scene(), "netCanvas", {.sortingOrder = 2});
  canvas.SetParent(&root);
  canvas.Get<Canvas>()->referenceResolution = {1334, 750};
  canvas.Add<CanvasMatch>();
  Object& panel = ui::Child(canvas, "mainUIPanel");
  panel.rect()->Place({1, 0.5f}, {225, 5 * (kHeight + kGap) + 24}, {-112.5f, 30});
  panel.rect()->pivot = {0.5f, 0.5f};
  ui::Fill(ui::MakePanel(panel, "card").object());
  net.mainUIPanel = &panel;
  net.btn_OptionUp = theme::kControl;
  net.btn_OptionDown = theme::kAccent;
  Handle<Globe_JingWeiWangControl> self = &net;
  struct Option {
    const char* name;
    const char* label;
    Handle<Object> lines;
    bool names;  // toggles a kind of label instead
  };
  const Option options[] = {{"btn_JingXian", "经线", net.jingXian, false},
                            {"btn_WeiXian", "纬线", net.weiXian, false},
                            {"btn_TeShu", "特殊经纬线", net.teShu, false},
                            {"btn_jxName", "经度标注", {}, true},
                            {"btn_wxName", "纬度标注", {}, true}};
  float y = -12;
  for (const Option& option : options) {
    Button& button = ui::MakeButton(panel, option.name,
                                    {.label = option.label, .textSize = theme::kSmallSize * kUnit});
    ui::Place(button.object(), ui::Anchor::Top, {225 - 24, kHeight}, {0, y});
    y -= kHeight + kGap;
    Image* face = button.object().Get<Image>();
    if (face) face->SetColor(net.btn_OptionDown);  // every kind shows at first
    if (Text* label = ui::LabelOf(button)) label->SetColor(Color::Black());
    Handle<Button> pressed = &button;
    Handle<Object> lines = option.lines;
    if (!option.names) {
      button.onClick.Add([self, pressed, lines] {
        if (!self || !pressed || !lines) return;
        self->OptionClickEvent(*lines);
        self->OptionStateControl(*pressed);
      });
    } else if (std::string(option.name) == "btn_jxName") {
      net.btn_jxName = &button;
      button.onClick.Add([self, pressed] {
        if (self && pressed) self->OptionStateControl(*pressed);
      });
    } else {
      net.btn_wxName = &button;
      button.onClick.Add([self, pressed] {
        if (self && pressed) self->OptionStateControl(*pressed);
      });
    }
  }
  Button& arrow = ui::MakeButton(panel, "btn_Arrow", {.kind = ui::ButtonKind::Round});
  ui::Place(arrow.object(), ui::Anchor::Left, {kHeight, kHeight}, {-kHeight - 16, 0});
  Image& hide = ui::MakeIcon(arrow.object(), "hide", "Icons/chevron-left");
  ui::Place(hide.object(), ui::Anchor::Center, {36, 36});
  hide.object().SetActive(false);
  Image& show = ui::MakeIcon(arrow.object(), "show", "Icons/chevron-right");
  ui::Place(show.object(), ui::Anchor::Center, {36, 36});
  net.btn_Arrow = &arrow;
  arrow.onClick.Add([self] {
    if (self) self->BtnArrowClickEvent();
  });
}

void BuildNet(Object& root) {
  Object& earth = Earth(root);
  Object& meridians = root.scene().Create("jingXian", &earth);
  Object& parallels = root.scene().Create("weiXian", &earth);
  Object& special = root.scene().Create("teShu", &earth);
  const Color line = Color::Hex(0xA9C0E4, 0.75f);
  for (int lon = -180; lon < 180; lon += 15) {
    if (lon == 0 || lon == -180) continue;  // the special ones
    AddRing(meridians, {{float(lon), -90}, {float(lon), 0}, {float(lon), 90}}, line, 1.5f, false);
  }
  for (int lat = -75; lat <= 75; lat += 15) {
    if (lat == 0) continue;
    LonLatRing ring;
    for (int lon = -180; lon < 180; lon += 5) ring.push_back({float(lon), float(lat)});
    AddRing(parallels, ring, line, 1.5f, true);
  }
  Object& canvas = PixelCanvas(root);
  struct Special {
    const char* name;
    float lat;
    Color color;
  };
  for (const Special& s :
       {Special{"赤道", 0, theme::kAccent}, Special{"北回归线", 23.5f, Color::Hex(0xFF8A3D)},
        Special{"南回归线", -23.5f, Color::Hex(0xFF8A3D)},
        Special{"北极圈", 66.5f, Color::Hex(0x6FD3FF)},
        Special{"南极圈", -66.5f, Color::Hex(0x6FD3FF)}}) {
    LonLatRing ring;
    for (int lon = -180; lon < 180; lon += 3) ring.push_back({float(lon), s.lat});
    AddRing(special, ring, s.color, 3, true);
    SurfaceLabel(canvas, earth, s.name, {95, s.lat + (s.lat < 0 ? -4.f : 4.f)}, s.color, 22);
  }
  const Color meridian = Color::Hex(0x3DCB7F);
  AddRing(special, {{0, -90}, {0, 0}, {0, 90}}, meridian, 3, false);
  AddRing(special, {{180, -90}, {180, 0}, {180, 90}}, meridian, 3, false);
  SurfaceLabel(canvas, earth, "本初子午线", {0, 40}, meridian, 22);
  SurfaceLabel(canvas, earth, "180°经线", {180, 40}, meridian, 22);
  auto& net = root.Add<Globe_JingWeiWangControl>();
  net.jingXian = &meridians;
  net.weiXian = &parallels;
  net.teShu = &special;
  for (int lat = -60; lat <= 60; lat += 30) {
    if (lat == 0) continue;
    std::string name = fmt::format("{}°{}", std::abs(lat), lat > 0 ? "N" : "S");
    net.weiXianNames.push_back(
        &SurfaceLabel(canvas, earth, name, {120, float(lat)}, theme::kTextSoft, 20));
  }
  for (int lon = 60; lon <= 150; lon += 30) {
    std::string name = fmt::format("{}°E", lon);
    net.jingXianNames.push_back(
        &SurfaceLabel(canvas, earth, name, {float(lon), 8}, theme::kTextSoft, 20));
  }
  BuildNetPanel(root, net);
}

// The sphere's world rotation that brings the longitude in front of the camera, keeping the
// axis as it stands.
Quat FacingRotation(Object& earth, float lon) {
  Camera* camera = Camera::main();
  const Quat now = earth.transform().rotation();
  if (!camera) return now;
  const Vec3 axis = Normalized(now * kUp);
  const Vec3 place = now * OnSphere({lon, 0});
  Vec3 toward = camera->transform().position() - earth.transform().position();
  toward = Normalized(toward - axis * glm::dot(toward, axis));
  const Vec3 flat = Normalized(place - axis * glm::dot(place, axis));
  const float turn =
      glm::degrees(std::atan2(glm::dot(glm::cross(flat, toward), axis), glm::dot(flat, toward)));
  return AngleAxis(turn, axis) * now;
}

// Shows the voyage's words in the info card when its route is chosen.
class VoyageText : public Component {
 public:
  const Voyage* voyage = nullptr;

 protected:
  void OnShown() override {
    Globe_LoadAssetControl* loader = Loader(world());
    if (!loader || !voyage) return;
    loader->ClearItems();
    if (loader->features) loader->features->SetText(voyage->title + "的航行");
    if (loader->infoText) loader->infoText->SetText(voyage->info);
    if (auto* panel = Panel(world()); panel && !panel->isShow) panel->ArrowBtnClickEvent();
    // The sea it sailed turns to the front.
    if (earth) Tween::RotateTo(earth->transform(), FacingRotation(*earth, voyage->facing), 1.2f);
  }

 public:
  Handle<Object> earth;
};

void BuildVoyages(Object& root) {
  Object& earth = Earth(root);
  Object& routes = root.scene().Create("navigators", &earth);
  for (const Voyage& voyage : Voyages()) {
    Object& route = root.scene().Create(voyage.name, &routes);
    AddRing(route, voyage.route, voyage.color, 4, false);
    auto& words = route.Add<VoyageText>();
    words.voyage = &voyage;
    words.earth = &earth;
    route.SetActive(false);
  }
  root.Add<Globe_NavigatorControl>().navigators = &routes;
}

}  // namespace

void RegisterGlobeModules(World& world) {
  world.RegisterTemplate("Prefabs/Globe/Earth_Normal", BuildNormal);
  world.RegisterTemplate("Prefabs/Globe/Earth_Country", BuildCountries);
  world.RegisterTemplate("Prefabs/Globe/Earth_Continent", BuildContinents);
  world.RegisterTemplate("Prefabs/Globe/Earth_Plate", BuildPlates);
  world.RegisterTemplate("Prefabs/Globe/Earth_JingWeiWang", BuildNet);
  world.RegisterTemplate("Prefabs/Globe/Earth_Navigator", BuildVoyages);
}

}  // namespace geo
