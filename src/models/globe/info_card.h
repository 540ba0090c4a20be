#pragma once

#include <string>

#include "platform/math/vector.h"

namespace geo {

class AudioSource;
class Button;
class Globe_LoadAssetControl;
class Image;
class Object;

// What differs between the info cards of the globe and of the two relief maps. Lengths are in
// the units of the canvas the card stands on.
struct InfoCardOptions {
  Vec2 size{400, 520};
  float unit = 1;            // canvas units for one unit of the 1920 x 1080 design
  bool flag = false;         // a flag before the title, shown for a country
  bool narration = false;    // play and close buttons beside the title
  bool masks = false;        // big_Mask over the card (with the hint), small_Mask over its text
  std::string hint;          // what the empty card says
  std::string modlePath;     // the loader's bundle folder, as "/globe/"
  std::string infoJsonPath;  // as "models/GlobeInfo"
  std::string modleName;     // as "Globe"
  bool isGlobe = false, isChinese = false, isWorld = false;
  bool clearsTitle = false;  // the maps write their topic's title themselves
};

// The card's parts that the models wire further. Those an option leaves out are null.
struct InfoCard {
  Object* root = nullptr;  // placed by the caller; named "infoPanel"
  Globe_LoadAssetControl* loader = nullptr;
  AudioSource* audio = nullptr;
  Image* flag = nullptr;
  Button* play = nullptr;   // the narration's play and pause: "btn_InfoPanelAudio"
  Button* close = nullptr;  // "btn_InfoPanelCloseAim"
  Object* bigMask = nullptr;
  Object* smallMask = nullptr;
};

// The info card: the title, a pager of the item's pictures with its dots, and the explanation,
// which scrolls when it is longer than the card and takes the pager's room while the item has
// no pictures. The pages are the template "Prefabs/Info/Page", registered by
// RegisterInfoCardTemplates.
InfoCard BuildInfoCard(Object& parent, const InfoCardOptions& options);

class World;
void RegisterInfoCardTemplates(World& world);

}  // namespace geo
