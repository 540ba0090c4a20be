#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace geo {

class AudioClip;
class Object;
struct Picture;

// A text resource as loaded: its name (the path it was asked by) and its words.
struct TextAsset {
  std::string name, text;
};

// What loading a T gives: the instance of a template, or the asset shared.
template <class T>
struct LoadedAs {
  using type = std::shared_ptr<T>;
};
template <>
struct LoadedAs<Object> {
  using type = Object*;
};
template <class T>
using Loaded = typename LoadedAs<T>::type;

// Reads and decodes the resource at the path on any thread: pictures from PNG, JPEG or WebP,
// sounds from WAV, OGG or MP3, texts from JSON or plain text. None, with a log line, when the
// path holds nothing, holds another kind of asset, or holds damaged bytes.
template <class T>
std::shared_ptr<T> ReadResource(std::string_view path);
template <>
std::shared_ptr<Picture> ReadResource<Picture>(std::string_view path);
template <>
std::shared_ptr<AudioClip> ReadResource<AudioClip>(std::string_view path);
template <>
std::shared_ptr<TextAsset> ReadResource<TextAsset>(std::string_view path);

}  // namespace geo
