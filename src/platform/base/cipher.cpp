/*
 * Encrypts and decrypts byte strings with DES, AES-128 or RSA through OpenSSL's EVP interface. The
 * DES and AES entry points differ only in the cipher they fetch and the direction, and share
 * RunCipher, which checks sizes before touching the library. The RSA ones share RunRsa, which
 * first gets its key from ContainerKey: read from the container's PEM file, or made and stored
 * there if the file does not exist. Fetched ciphers are cached for the life of the process, while
 * contexts and keys are released by their owning pointers on each return path.
 */
#include "platform/base/cipher.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <mutex>

namespace geo {
namespace {

// Takes the free function as a template argument, so the owning pointers carry no extra data. It
// must return void, which is why Bio uses BIO_free_all and not BIO_free, which returns int.
template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* pointer) const { Free(pointer); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, Deleter<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// DES lives in the legacy provider. It is loaded into a library context of our own, so that the
// rest of the process keeps only the default algorithms. Made once, never freed.
const EVP_CIPHER* Des() {
  static const EVP_CIPHER* cipher = [] {
    OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
    OSSL_PROVIDER_load(context, "legacy");
    // Loading a provider by name stops OpenSSL from adding the default one to that context by
    // itself, so it is loaded by name too.
    OSSL_PROVIDER_load(context, "default");
    return EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
  }();
  return cipher;
}

// A failed fetch leaves null here for good, as in Des(); RunCipher turns that null into a failure.
const EVP_CIPHER* Aes128() {
  static const EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  return cipher;
}

// Key and IV lengths are checked against what the cipher reports, because OpenSSL receives bare
// pointers and would read past a short string.
Result<std::string> RunCipher(const EVP_CIPHER* kind, bool encrypt, std::string_view input,
                              std::string_view key, std::string_view iv) {
  if (kind == nullptr) return Failure{"the cipher is not available"};
  const auto key_size = static_cast<size_t>(EVP_CIPHER_get_key_length(kind));
  const auto block = static_cast<size_t>(EVP_CIPHER_get_block_size(kind));
  if (key.size() != key_size)
    return Failure{"the key must be " + std::to_string(key_size) + " bytes"};
  if (iv.size() != block) return Failure{"the IV must be " + std::to_string(block) + " bytes"};
  // Padding adds at least one byte, so even an empty text encrypts to one full block. Cipher text
  // that is empty or not a multiple of the block can therefore be refused at once.
  if (!encrypt && (input.empty() || input.size() % block != 0)) {
    return Failure{"the cipher text is not whole blocks"};
  }
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!EVP_CipherInit_ex2(context.get(), kind, Bytes(key), Bytes(iv), encrypt ? 1 : 0, nullptr)) {
    return Failure{"the cipher does not start"};
  }
  // Padding can add up to one block. For AES, 20 bytes of plain text get a 36-byte buffer; Update
  // writes 16, Final writes the padded remainder as another 16, and the output is cut to 32.
  std::string output(input.size() + block, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0, last = 0;
  if (!EVP_CipherUpdate(context.get(), out, &written, Bytes(input),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), out + written, &last)) {
    return Failure{encrypt ? "encryption failed" : "wrong key or bad padding"};
  }
  output.resize(static_cast<size_t>(written + last));
  return output;
}

// The name becomes part of a path, so "/" is refused and the file stays directly in the folder;
// "key_1.a" passes, "a/b" and ".." do not. The empty check has to come first, since front() needs
// a character.
bool IsContainerName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '.') return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    if (!plain) return false;
  }
  return true;
}

Result<Key> ReadKey(const std::string& path) {
  Bio file(BIO_new_file(path.c_str(), "r"));
  if (!file) return Failure{"no key file"};
  Key key(PEM_read_bio_PrivateKey(file.get(), nullptr, nullptr, nullptr));
  if (!key) return Failure{"the key container " + path + " is damaged"};
  return key;
}

// Written beside and renamed into place, so that no reader sees half a key.
Result<Key> MakeKey(const std::string& path) {
  Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{2048}));
  if (!key) return Failure{"cannot make an RSA key"};
  const std::string scratch = path + ".new";
  // With this mask a new file gets mode 0600, so only the owner can read the key from the moment
  // it exists. The mask belongs to the whole process and is put back right after the open.
  const mode_t old_mask = umask(077);
  Bio file(BIO_new_file(scratch.c_str(), "w"));
  umask(old_mask);
  if (!file) return Failure{"cannot write the key container " + path};
  const bool written =
      PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1 &&
      BIO_flush(file.get()) == 1;
  // Closes the file before the rename, so the finished file is what appears under the final name.
  file.reset();
  if (!written || std::rename(scratch.c_str(), path.c_str()) != 0) {
    std::remove(scratch.c_str());
    return Failure{"cannot write the key container " + path};
  }
  return key;
}

Result<Key> ContainerKey(const KeyContainer& container) {
  if (!IsContainerName(container.name)) return Failure{"not a key container name"};
  const std::string path = container.folder + "/" + container.name + ".pem";
  static std::mutex making;  // two threads must not make two keys for one container
  std::lock_guard lock(making);
  // An existing file is only ever read: if it is damaged the call fails and no new key replaces
  // it, since text encrypted with the old key could not be decrypted with a new one. The lock
  // covers both the check and the making.
  if (access(path.c_str(), F_OK) == 0) return ReadKey(path);
  return MakeKey(path);
}

// Both directions go through ContainerKey, so decrypting with a container that has no file yet
// also creates its key pair.
Result<std::string> RunRsa(bool encrypt, std::string_view input, const KeyContainer& container) {
  Result<Key> key = ContainerKey(container);
  if (!key) return Failure{key.error()};
  KeyContext context(EVP_PKEY_CTX_new(key->get(), nullptr));
  const bool ready = (encrypt ? EVP_PKEY_encrypt_init(context.get())
                              : EVP_PKEY_decrypt_init(context.get())) == 1 &&
                     EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1;
  if (!ready) return Failure{"RSA does not start"};
  const auto run = encrypt ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
  size_t size = 0;
  // With a null output the call only reports the largest size the result can have, which is 256
  // bytes for a 2048-bit key.
  if (run(context.get(), nullptr, &size, Bytes(input), input.size()) != 1) {
    return Failure{"RSA refuses the input"};
  }
  std::string output(size, '\0');
  if (run(context.get(), reinterpret_cast<unsigned char*>(output.data()), &size, Bytes(input),
          input.size()) != 1) {
    return Failure{encrypt ? "the text is too long for the key" : "wrong key or bad padding"};
  }
  // The second call has set size to the bytes really written. After decrypting a 5-byte text that
  // is 5, well below the buffer's length.
  output.resize(size);
  return output;
}

}  // namespace

Result<std::string> DesCbcEncrypt(std::string_view plain, std::string_view key,
                                  std::string_view iv) {
  return RunCipher(Des(), true, plain, key, iv);
}

Result<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key,
                                  std::string_view iv) {
  return RunCipher(Des(), false, cipher, key, iv);
}

Result<std::string> Aes128CbcEncrypt(std::string_view plain, std::string_view key,
                                     std::string_view iv) {
  return RunCipher(Aes128(), true, plain, key, iv);
}

Result<std::string> Aes128CbcDecrypt(std::string_view cipher, std::string_view key,
                                     std::string_view iv) {
  return RunCipher(Aes128(), false, cipher, key, iv);
}

Result<std::string> RsaEncrypt(std::string_view plain, const KeyContainer& container) {
  return RunRsa(true, plain, container);
}

Result<std::string> RsaDecrypt(std::string_view cipher, const KeyContainer& container) {
  return RunRsa(false, cipher, container);
}

}  // namespace geo
