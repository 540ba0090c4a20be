/*
 * Starts a local TLS server with a certificate it signed itself and checks that the client refuses
 * to talk to it. Both the blocking fetch and the stream must fail, with an error that mentions the
 * certificate.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <thread>

#include "platform/net/http.h"

namespace geo {
namespace {

// A key and a certificate for 127.0.0.1 that nobody vouches for.
struct SelfSigned {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* certificate = X509_new();

  SelfSigned() {
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed. Signing comes
    // last because the signature covers the fields set above.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
  }
  ~SelfSigned() {
    // The certificate holds its own reference to the key, so both are freed here.
    X509_free(certificate);
    EVP_PKEY_free(key);
  }
};

TEST(Https, APeerWithoutATrustedCertificateIsRefused) {
  SelfSigned identity;
  httplib::SSLServer server(identity.certificate, identity.key);
  server.Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("secret", "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });

  const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/";
  const HttpResponse answer = HttpClient::Fetch({.url = url});
  EXPECT_FALSE(answer.ok());
  // The handshake fails before any HTTP is exchanged, so there is neither a status nor a body.
  EXPECT_EQ(answer.status, 0);
  EXPECT_TRUE(answer.body.empty());
  EXPECT_NE(answer.error.find("certificate"), std::string::npos) << answer.error;
  EXPECT_FALSE(HttpClient::Open({.url = url}));

  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // stop() has no effect on a server that is not yet running, and join() would then wait forever;
  // hence the loop before it.
  server.stop();
  serving.join();
}

}  // namespace
}  // namespace geo
