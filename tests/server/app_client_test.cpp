#include <gtest/gtest.h>

#include "api_fixture.h"
#include "platform/net/http.h"
#include "platform/picture/picture.h"

namespace geo::testing {
namespace {

// The requests as the app's own HTTP client sends them: URL-encoded forms, the query token, and
// the profile edit as multipart with the picture declared as "multipart/form-data".
TEST(AppClient, FormsAndThePictureUploadArriveWhole) {
  ApiFixture api;
  const std::string token = api.SignIn("13800000000")["api_token"];
  const auto send = [&](HttpRequestSpec spec) {
    spec.url = api.base() + spec.url;
    const HttpResponse response = HttpClient::Fetch(spec);
    EXPECT_TRUE(response.ok()) << response.Describe();
    auto json = ParseJson(response.body);
    return json ? *json : Json::object();
  };

  // A picture of a realistic size: the client may hold the body back for "100-continue".
  Picture photo(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) photo.Set(x, y, Color(x / 255.f, y / 255.f, 0.5f, 1));
  }
  const Json edited = send({.method = HttpMethod::Post,
                            .url = "/api/edit",
                            .form = {{"api_token", token},
                                     {"nickname", "李华"},
                                     {"gender", "2"},
                                     {"avatar_face", "icon"},
                                     {"avatar_clothes", "103"}},
                            .files = {{.field = "icon",
                                       .fileName = "icon.jpg",
                                       .contentType = "multipart/form-data",
                                       .bytes = EncodeJpeg(photo)}}});
  ASSERT_EQ(edited["code"], 0) << edited.dump();
  EXPECT_EQ(edited["data"]["nickname"], "李华");
  const std::string icon = edited["data"]["icon"];
  EXPECT_EQ(edited["data"]["avatar_face"], icon);
  const HttpResponse picture = HttpClient::Fetch({.url = icon});
  ASSERT_TRUE(picture.ok()) << picture.Describe();
  EXPECT_TRUE(DecodePicture(picture.body));

  const Json level = send({.method = HttpMethod::Post,
                           .url = "/api/trainingCamp/selectLevel",
                           .form = {{"api_token", token}, {"level", "0"}}});
  EXPECT_EQ(level["code"], 0);
  const Json score = send({.url = "/api/score?api_token=" + UrlEncode(token)});
  EXPECT_EQ(score["code"], 0);
  EXPECT_EQ(score["data"], 0);
}

}  // namespace
}  // namespace geo::testing
