#include "models/practice/map_scale.h"

#include <charconv>

#include "foundation/shell/tips_canvas.h"
#include "platform/scene/object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace geo {

void Gavo_HuDongBiLiChiControl::OnBegin() {
  for (auto* text : {text_shuzi0.get(), text_shuzi1.get(), text_xianduan.get()}) {
    if (text) text->SetText("");
  }
}

void Gavo_HuDongBiLiChiControl::ShowMessge() { Warn("输入数字太大!"); }

void Gavo_HuDongBiLiChiControl::Warn(const char* text) {
  // Once an input: the same warning again stays quiet, but a different one is still said.
  if (isShow && warned_ == text) return;
  isShow = true;
  warned_ = text;
  Messages::Show(text);
}

void Gavo_HuDongBiLiChiControl::ShowParts(bool on) {
  for (auto* part : {shuzi.get(), xianduan.get(), jiantou.get()}) {
    if (part) part->SetActive(on);
  }
}

void Gavo_HuDongBiLiChiControl::OnFrame() {
  if (!InputField) return;
  const std::string& s = InputField->text();
  if (s.empty()) {
    isShow = false;  // a new input begins
    if (shuzi && shuzi->activeSelf()) ShowParts(false);
    return;
  }
  if (s.size() > kLongest) {
    // The display keeps the last number that fitted.
    Warn("数字太大,超出限制");
  } else {
    long long n = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
    // Anything but a whole number changes nothing: the field takes digits only.
    if (error == std::errc() && end == s.data() + s.size()) {
      const long long v = n * 100;
      if (v != 0) {
        isShow = false;
        const std::string figure = std::to_string(v);
        if (text_shuzi0) text_shuzi0->SetText("1:" + figure);
        if (text_shuzi1) text_shuzi1->SetText("1\n————\n" + figure);
        if (text_xianduan) text_xianduan->SetText(figure + "厘米");
      } else {
        Warn("不能为0");
      }
    }
  }
  if (shuzi && !shuzi->activeSelf()) ShowParts(true);
}

}  // namespace geo
