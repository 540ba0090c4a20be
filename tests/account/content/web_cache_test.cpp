/*
 * Runs WebImage and WebAudio against a local server and checks what reaches the widget, the
 * material or the audio source, what lands in the cache folder, and how many requests were made. A
 * test puts a body under a path with Serve, asks for its URL, and steps the world until the result
 * shows. The request counts tell a cache hit from a new fetch, and differing picture sizes tell
 * which body was decoded. The audio tests build on the same fixture but need ffmpeg to make their
 * sound, and are skipped without it.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "account/content/web_audio.h"
#include "account/content/web_image.h"
#include "loader_world.h"
#include "platform/picture/picture.h"
#include "platform/storage/files.h"
#include "platform/ui/canvas.h"
#include "support/wav_bytes.h"

namespace geo {
namespace {

std::string Png(int width, int height, Color fill) {
  return EncodePng(Picture(width, height, fill));
}

class WebCache : public testing::LoaderWorld {
 protected:
  WebCache() {
    auto& routes = server.routes();
    routes.Get(R"(/pic/(\w+)\.png)",
               [this](const httplib::Request& request, httplib::Response& response) {
                 // Counted before the lookup, so requests answered with 404 count too.
                 Count(request.path);
                 // The handler runs on a server thread while the test may be in Serve, so both
                 // lock the map.
                 const std::lock_guard lock(bodies_mutex_);
                 auto body = bodies_.find(request.path);
                 if (body == bodies_.end()) {
                   response.status = 404;
                   return;
                 }
                 response.set_content(body->second, "image/png");
               });
    routes.Get(R"(/sound/(\w+)\.mp3)",
               [this](const httplib::Request& request, httplib::Response& response) {
                 Count(request.path);
                 const std::lock_guard lock(bodies_mutex_);
                 auto body = bodies_.find(request.path);
                 if (body == bodies_.end()) {
                   response.status = 404;
                   return;
                 }
                 response.set_content(body->second, "audio/mpeg");
               });
    server.Start();

    Object& canvas = world.activeScene().Create("Canvas");
    canvas.Add<Canvas>();
    // Two widgets let a test ask for one URL twice and see the second answer on a target that is
    // still empty.
    for (const char* name : {"icon", "other"}) {
      Object& object = world.activeScene().Create(name, &canvas);
      object.MakeRect().Place({0.5f, 0.5f}, {100, 100});
      images_.push_back(&object.Add<RawImage>());
    }
    Frame();
  }

  void Serve(const std::string& path, std::string body) {
    const std::lock_guard lock(bodies_mutex_);
    // A second call for the same path replaces the body, which lets a test change the server's
    // file after it was cached.
    bodies_[path] = std::move(body);
  }
  RawImage& icon() { return *images_[0]; }
  RawImage& other() { return *images_[1]; }
  // The files of a cache folder.
  static std::vector<std::string> Files(const std::string& folder) {
    std::vector<std::string> names;
    // A folder that cannot be listed, such as one not made yet, gives an empty list just as an
    // empty folder does.
    if (auto entries = ListFolder(folder)) {
      for (const auto& entry : *entries) names.push_back(entry.name);
    }
    return names;
  }

 private:
  std::mutex bodies_mutex_;
  std::map<std::string, std::string> bodies_;
  std::vector<RawImage*> images_;
};

TEST_F(WebCache, ASecondRequestForAUrlIsServedFromItsFile) {
  const std::string red = Png(4, 2, Color::Hex(0xFF0000));
  Serve("/pic/a.png", red);
  const std::string url = server.Url("/pic/a.png");
  WebImage::Set(icon(), url);
  ASSERT_TRUE(StepUntil([&] { return icon().source.picture != nullptr; }));
  EXPECT_EQ(icon().source.picture->width, 4);
  // The file holds the body as it came, under its own name and nothing beside it.
  ASSERT_TRUE(StepUntil([&] { return WebImage::Exits(url); }));
  // Comparing the whole listing also catches temporary files left beside the cached one.
  EXPECT_EQ(Files(WebImage::BasePath()), std::vector<std::string>{CacheFileName(url)});
  EXPECT_EQ(*ReadFile(WebImage::Path(url)), red);

  // Even with the server's picture changed, the cached one comes, for the URL with space round it.
  Serve("/pic/a.png", Png(8, 8, Color::Hex(0x00FF00)));
  WebImage::Set(other(), "  " + url + "\n");
  ASSERT_TRUE(StepUntil([&] { return other().source.picture != nullptr; }));
  // Width 4 is the first picture; a new fetch would have given 8.
  EXPECT_EQ(other().source.picture->width, 4);
  EXPECT_EQ(Requests("/pic/a.png"), 1);

  EXPECT_TRUE(WebImage::CleanCache());
  EXPECT_FALSE(WebImage::Exits(url));
  EXPECT_TRUE(WebAudio::CleanCache());  // no folder yet
}

TEST_F(WebCache, AFailedOrUndecodableBodyLeavesTheTargetAndNoFile) {
  // The widget starts with a known picture, and comparing pointers later shows that it was left
  // alone and not swapped for an equal one.
  const auto before = std::make_shared<const Picture>(2, 2, Color::White());
  icon().SetSource({.picture = before});
  struct Case {
    const char* path;
    const char* body;  // none: 404
  };
  for (const Case& c : {Case{"/pic/gone.png", nullptr}, Case{"/pic/text.png", "<html>no</html>"},
                        Case{"/pic/cut.png", "\x89PNG\r\n\x1a\n"}}) {
    // A case without a body is never served, so the server answers it with 404. The other two
    // arrive with status 200 and fail at decoding: one is HTML, the other holds the PNG signature
    // and no image.
    if (c.body) Serve(c.path, c.body);
    WebImage::Set(icon(), server.Url(c.path));
    ASSERT_TRUE(StepUntil([&] { return Requests(c.path) == 1; })) << c.path;
    // The request count rises before the answer has been handled, so the world must settle before
    // the absence of a change means anything.
    Settle();
    EXPECT_EQ(icon().source.picture, before) << c.path;
    EXPECT_FALSE(WebImage::Exits(server.Url(c.path))) << c.path;
  }
  // The next request for a failed URL goes to the network again.
  Serve("/pic/gone.png", Png(3, 3, Color::White()));
  WebImage::Set(icon(), server.Url("/pic/gone.png"));
  ASSERT_TRUE(StepUntil([&] { return icon().source.picture != before; }));
  EXPECT_EQ(icon().source.picture->width, 3);
  // One request for the failure and one for this fetch: a failure is not remembered.
  EXPECT_EQ(Requests("/pic/gone.png"), 2);
  EXPECT_TRUE(WebImage::Exits(server.Url("/pic/gone.png")));
}

TEST_F(WebCache, ACacheFileThatNoLongerDecodesIsFetchedAfresh) {
  const std::string url = server.Url("/pic/b.png"), good = Png(5, 5, Color::White());
  Serve("/pic/b.png", good);
  // Plants a damaged cache file before the first request, so the loader finds a file but cannot
  // decode it.
  ASSERT_TRUE(WebImage::SaveCache(url, "half a pict"));
  WebImage::Set(icon(), url);
  ASSERT_TRUE(StepUntil([&] { return icon().source.picture != nullptr; }));
  EXPECT_EQ(icon().source.picture->width, 5);
  EXPECT_EQ(Requests("/pic/b.png"), 1);
  // The picture may show before the file is rewritten, so the file is polled until it holds the
  // good bytes.
  ASSERT_TRUE(StepUntil([&] {
    auto bytes = ReadFile(WebImage::Path(url));
    return bytes && *bytes == good;
  }));
}

TEST_F(WebCache, OnlyHttpAndHttpsUrlsAreFetched) {
  // The file is a real picture, so a loader that did open local paths would show it, and the null
  // check below would fail.
  scratch.Put("secret.png", Png(2, 2, Color::White()));
  for (const std::string& url : {"file://" + scratch.Path("secret.png"), std::string("ftp://h/x"),
                                 scratch.Path("secret.png"), std::string("   ")}) {
    WebImage::Set(icon(), url);
    WebAudio::Save(url);
  }
  Settle();
  EXPECT_EQ(icon().source.picture, nullptr);
  EXPECT_TRUE(Files(WebImage::BasePath()).empty());
  EXPECT_TRUE(Files(WebAudio::BasePath()).empty());
}

// A positive native length becomes the longer side: 200 × 100 at 300 scales by 1.5 to 300 × 150.
// Zero leaves the widget's size alone. The screen form fits the picture inside the canvas by the
// smaller ratio: for 200 × 100 that is 1920/200 = 9.6, not 1080/100 = 10.8, giving 1920 × 960; for
// 100 × 200 it is 1080/200 = 5.4, giving 540 × 1080.
TEST_F(WebCache, APictureSizesItsWidgetAsAsked) {
  Serve("/pic/wide.png", Png(200, 100, Color::White()));
  Serve("/pic/tall.png", Png(100, 200, Color::White()));
  struct Case {
    const char* path;
    float native;
    bool screen;
    Vec2 size;
  };
  // The canvas is 1920 × 1080 units, 16:9.
  for (const Case& c :
       {Case{"/pic/wide.png", 300, false, {300, 150}},
        Case{"/pic/tall.png", 300, false, {150, 300}}, Case{"/pic/wide.png", 0, false, {100, 100}},
        Case{"/pic/wide.png", 0, true, {1920, 960}}, Case{"/pic/tall.png", 0, true, {540, 1080}}}) {
    // Without this reset the wait below would end at once on the previous case's picture, and the
    // previous size could pass for the new one.
    icon().SetSource({});
    icon().object().rect()->sizeDelta = {100, 100};
    // The type of the third argument chooses the behaviour, bool for fitting the screen and float
    // for a length, so the two need separate calls.
    if (c.screen) {
      WebImage::Set(icon(), server.Url(c.path), true);
    } else {
      WebImage::Set(icon(), server.Url(c.path), c.native);
    }
    ASSERT_TRUE(StepUntil([&] { return icon().source.picture != nullptr; })) << c.path;
    EXPECT_EQ(icon().object().rect()->sizeDelta, c.size) << c.path << " " << c.native;
  }
}

TEST_F(WebCache, AMaterialGetsThePictureEvenAfterTheSceneThatAskedIsGone) {
  Serve("/pic/face.png", Png(6, 6, Color::White()));
  auto material = Material::Make(MaterialKind::Unlit);
  WebImage::Set(material, server.Url("/pic/face.png"));
  WebImage::Set(icon(), server.Url("/pic/face.png"));  // its widget goes with the scene
  // From here the icon's widget is gone and icon() must not be used; the test watches the
  // material, which it holds itself.
  world.LoadScene("Empty");
  ASSERT_TRUE(StepUntil([&] { return material->texture().picture != nullptr; }));
  EXPECT_EQ(material->texture().picture->width, 6);
}

// MP3 comes from the ffmpeg program: a second of a tone. Test cases run side by side in
// processes of their own, so each makes its file under its own name.
std::string Mp3(double seconds, int hertz) {
  const std::string path = ::testing::TempDir() + "/tone" + std::to_string(hertz) + "-" +
                           std::to_string(::getpid()) + ".mp3";
  const std::string command =
      "ffmpeg -v error -y -f lavfi -i sine=frequency=" + std::to_string(hertz) +
      ":duration=" + std::to_string(seconds) + " -c:a libmp3lame " + path;
  // Both a failed command and an unreadable file give an empty string, which the caller checks
  // for.
  if (std::system(command.c_str()) != 0) return {};
  auto bytes = ReadFile(path);
  std::filesystem::remove(path);
  return bytes ? *bytes : std::string();
}

class WebAudioCache : public WebCache {
 protected:
  void SetUp() override {
    // This work sits in SetUp because GTEST_SKIP and ASSERT return from the function they stand
    // in; gtest then does not run the test body.
    if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ffmpeg";
    voice_ = Mp3(1, 440);
    ASSERT_FALSE(voice_.empty());
    Serve("/sound/q1.mp3", voice_);
    Object& speaker = world.activeScene().Create("speaker");
    source_ = &speaker.Add<AudioSource>();
    Frame();
  }
  std::string voice_;
  AudioSource* source_ = nullptr;
};

TEST_F(WebAudioCache, QuestionAudioReplacesWhatPlaysAndStartsFromTheBeginning) {
  source_->clip = AudioClip::FromSamples(std::vector<float>(48000 * 4, 0.1f), 1, "music");
  source_->Play();
  // Moves the music past 0.3 s, so that a time under 0.1 s afterwards can only mean a restart.
  for (int i = 0; i < 30; ++i) Frame();
  ASSERT_GT(source_->time(), 0.3);

  WebAudio::Set(*source_, server.Url("/sound/q1.mp3"));
  ASSERT_TRUE(StepUntil([&] { return source_->clip && source_->clip->name() != "music"; }));
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_LT(source_->time(), 0.1);
  // MP3 coding pads the sound, so the decoded length is near one second and not exactly that.
  EXPECT_NEAR(source_->clip->length(), 1.0, 0.1);
  ASSERT_TRUE(StepUntil([&] { return WebAudio::Exits(server.Url("/sound/q1.mp3")); }));

  // The same question again, from the file, starts again from its beginning.
  for (int i = 0; i < 20; ++i) Frame();
  // The second clip is decoded from the cached file and has the same content, so a changed pointer
  // is the sign that it was set again.
  const auto first = source_->clip;
  WebAudio::Set(*source_, server.Url("/sound/q1.mp3"));
  ASSERT_TRUE(StepUntil([&] { return source_->clip != first; }));
  EXPECT_LT(source_->time(), 0.1);
  EXPECT_EQ(Requests("/sound/q1.mp3"), 1);
}

TEST_F(WebAudioCache, SaveCachesOnceAndOnlyWhatDecodes) {
  const std::string url = server.Url("/sound/q1.mp3");
  WebAudio::Save(url);
  ASSERT_TRUE(StepUntil([&] { return WebAudio::Exits(url); }));
  EXPECT_EQ(*ReadFile(WebAudio::Path(url)), voice_);
  EXPECT_EQ(source_->clip, nullptr);  // nothing plays

  // A second Save for the cached URL neither fetches nor writes.
  const auto old_time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(WebAudio::Path(url), old_time);
  WebAudio::Save(url);
  Settle();
  EXPECT_EQ(Requests("/sound/q1.mp3"), 1);
  EXPECT_EQ(std::filesystem::last_write_time(WebAudio::Path(url)), old_time);

  Serve("/sound/noise.mp3", "not a sound at all");
  WebAudio::Save(server.Url("/sound/noise.mp3"));
  ASSERT_TRUE(StepUntil([&] { return Requests("/sound/noise.mp3") == 1; }));
  // The body has been asked for but is still to be decoded and rejected; checking at once would
  // pass too early.
  Settle();
  EXPECT_FALSE(WebAudio::Exits(server.Url("/sound/noise.mp3")));
}

}  // namespace
}  // namespace geo
