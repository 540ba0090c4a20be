/*
 * Sends and receives datagrams on a single socket whose work runs on one strand. Open sets the
 * socket up on the caller's thread, StartReceiving then starts a chain of receives, and Hand
 * passes each datagram through the poster to the receiver. Once the socket is open, SendTo, Close
 * and a repeated Open post to the strand and block for the answer, so none of them may run on that
 * strand. The life token, renewed by Close, drops datagrams still queued in the poster.
 */
#include "platform/net/udp.h"

#include <array>
#include <asio.hpp>
#include <atomic>
#include <future>
#include <mutex>

#include "platform/net/net_context.h"

namespace geo {

using asio::ip::udp;

struct UdpSocket::Impl : std::enable_shared_from_this<Impl> {
  Impl(NetPost post)
      : strand(asio::make_strand(NetContext())), socket(strand), post(std::move(post)) {}

  asio::strand<asio::io_context::executor_type> strand;
  udp::socket socket;
  NetPost post;
  std::atomic<bool> open{false}, receiving{false};
  std::mutex receiver_mutex;
  std::function<void(std::string)> receiver;
  std::weak_ptr<int> life;

  void ReceiveNext() {
    auto buffer = std::make_shared<std::array<char, kUdpMaxDatagram>>();
    auto from = std::make_shared<udp::endpoint>();
    socket.async_receive_from(
        asio::buffer(*buffer), *from,
        [self = shared_from_this(), buffer, from](asio::error_code error, std::size_t n) {
          if (!self->open) return;
          // After Close and a quick new Open, `open` may be true again when the aborted receive
          // reports; ending here keeps the old chain from running beside the new one.
          if (error == asio::error::operation_aborted) return;
          if (!error) self->Hand(std::string(buffer->data(), n));
          self->ReceiveNext();
        });
  }

  void Hand(std::string bytes) {
    std::weak_ptr<int> owner;
    {
      std::lock_guard lock(receiver_mutex);
      owner = life;
    }
    post([self = shared_from_this(), owner, bytes = std::move(bytes)]() mutable {
      // The token was taken when the datagram arrived, so one still queued when Close replaces the
      // token is dropped, even if the socket has been opened again. The receiver is looked up now,
      // so a replacement also gets datagrams queued before it.
      if (!owner.lock()) return;
      std::function<void(std::string)> receiver;
      {
        std::lock_guard lock(self->receiver_mutex);
        // The copy lets the receiver run without the mutex, so it may itself call StartReceiving
        // or Close.
        receiver = self->receiver;
      }
      if (receiver) receiver(std::move(bytes));
    });
  }
};

UdpSocket::UdpSocket(NetPost post)
    : life_(std::make_shared<int>(0)), impl_(std::make_shared<Impl>(std::move(post))) {
  impl_->life = life_;
}

UdpSocket::~UdpSocket() { Close(); }

Result<int> UdpSocket::Open(int port) {
  asio::error_code error;
  if (impl_->open) {
    std::promise<int> bound;
    asio::post(impl_->strand, [impl = impl_, &bound] {
      asio::error_code ignored;
      bound.set_value(impl->socket.local_endpoint(ignored).port());
    });
    return bound.get_future().get();
  }
  // The socket is idle until receiving starts, so it may be set up from here.
  auto& socket = impl_->socket;
  socket.open(udp::v4(), error);
  if (!error) socket.set_option(udp::socket::reuse_address(true), error);
  if (!error) socket.set_option(asio::socket_base::broadcast(true), error);
  if (!error) socket.bind(udp::endpoint(udp::v4(), static_cast<unsigned short>(port)), error);
  if (error) {
    asio::error_code ignored;
    socket.close(ignored);
    return Failure{error.message()};
  }
  int bound = socket.local_endpoint(error).port();
  impl_->open = true;
  return bound;
}

void UdpSocket::StartReceiving(std::function<void(std::string)> onDatagram) {
  {
    std::lock_guard lock(impl_->receiver_mutex);
    impl_->receiver = std::move(onDatagram);
  }
  // The exchange lets one chain start; later calls only swap the receiver. A call before Open
  // stores the receiver without starting the chain.
  if (!impl_->open || impl_->receiving.exchange(true)) return;
  asio::post(impl_->strand, [impl = impl_] { impl->ReceiveNext(); });
}

Result<void> UdpSocket::SendTo(const std::string& address, int port, std::string_view bytes) {
  if (!impl_->open) return Failure{"the socket is not open"};
  if (bytes.size() > kUdpMaxDatagram) return Failure{"a datagram holds at most 65,507 bytes"};
  asio::error_code error;
  auto ip = asio::ip::make_address_v4(address, error);
  if (error) return Failure{"not an IPv4 address: " + address};
  std::promise<asio::error_code> sent;
  // On the strand, which owns the socket; a datagram send does not wait for the network.
  asio::post(impl_->strand, [impl = impl_, &sent, &bytes,
                             where = udp::endpoint(ip, static_cast<unsigned short>(port))] {
    asio::error_code failed;
    // Close may have come between the check above and this task.
    if (impl->open)
      impl->socket.send_to(asio::buffer(bytes.data(), bytes.size()), where, 0, failed);
    else
      failed = asio::error::not_connected;
    sent.set_value(failed);
  });
  // Waiting here is what keeps `bytes` and `sent`, captured by reference, valid for the task.
  if (auto failed = sent.get_future().get()) return Failure{failed.message()};
  return {};
}

void UdpSocket::Close() {
  life_ = std::make_shared<int>(0);
  {
    std::lock_guard lock(impl_->receiver_mutex);
    impl_->life = life_;
    impl_->receiver = {};
  }
  if (!impl_->open.exchange(false)) return;
  // Lets StartReceiving begin a new chain after the next Open.
  impl_->receiving = false;
  std::promise<void> closed;
  asio::post(impl_->strand, [impl = impl_, &closed] {
    asio::error_code ignored;
    impl->socket.close(ignored);
    closed.set_value();
  });
  closed.get_future().wait();  // so that the port is free when this returns
}

bool UdpSocket::IsOpen() const { return impl_->open; }

}  // namespace geo
