/*
 * Carries byte streams for one outgoing connection or for a listener with many peers, both built
 * on Stream. Calls from the owner set atomics or post work to the stream's strand, where reads,
 * writes and shutdown run one at a time; results travel back through Deliver, which drops them
 * once the owner's life token is gone. A connection passes from lookup and connect, or from
 * accept, to Begin, then reads in a chain until End or Close shuts it. The server keeps its
 * streams in a map under a mutex.
 */
#include "platform/net/tcp.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <array>
#include <asio.hpp>
#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <mutex>

#include "platform/net/dns.h"
#include "platform/net/net_context.h"

namespace geo {

using asio::ip::tcp;

namespace {

Endpoint ToEndpoint(const tcp::endpoint& endpoint) {
  return {endpoint.address().to_string(), endpoint.port()};
}

// Runs `work` through the owner's poster while the owner lives.
void Deliver(const NetPost& post, const std::weak_ptr<int>& life, std::function<void()> work) {
  if (!post) return;
  post([life, work = std::move(work)] {
    // Checked when the poster runs the work, not when it is queued, so events that wait in the
    // poster's queue while the owner closes are dropped.
    if (life.lock()) work();
  });
}

}  // namespace

// One connection: the socket, its chained reads and its queue of writes, all on one strand.
struct TcpClient::Stream : std::enable_shared_from_this<Stream> {
  // `socket` runs on a strand of its own, and so does everything here.
  Stream(tcp::socket socket, NetPost post, TcpEvents events, std::weak_ptr<int> life)
      : strand(socket.get_executor()),
        socket(std::move(socket)),
        timer(strand),
        post(std::move(post)),
        events(std::make_shared<const TcpEvents>(std::move(events))),
        life(std::move(life)) {}

  // Declared ahead of the socket and the timer because members are built in this order: the
  // executor is taken from the argument before the socket is moved, and the timer needs it.
  asio::any_io_executor strand;
  tcp::socket socket;
  asio::steady_timer timer;
  NetPost post;
  // Shared with the events on their way, which hold no reference to the stream itself: a
  // poster's queue that is never run again must not keep the connection alive.
  std::shared_ptr<const TcpEvents> events;
  std::weak_ptr<int> life;

  // Atomic because the owner's thread and the strand both use them. `closed` is set by Close alone
  // and never cleared, which tells an ending the owner asked for from one that came by itself.
  std::atomic<bool> connecting{false}, open{false}, closed{false};
  std::atomic<std::size_t> queued{0}, limit{kTcpSendLimit};
  std::deque<std::string> out;  // strand only
  mutable std::mutex endpoints_mutex;
  std::optional<Endpoint> local, remote;

  // A connection that stands: remember its ends and start reading.
  void Begin() {
    asio::error_code error;
    auto near = socket.local_endpoint(error);
    auto far = socket.remote_endpoint(error);
    if (!error) {
      std::lock_guard lock(endpoints_mutex);
      local = ToEndpoint(near);
      remote = ToEndpoint(far);
    }
    socket.set_option(tcp::no_delay(true), error);
    // Set after the ends are stored, since the endpoint getters read them as soon as they see
    // `open`.
    open = true;
    ReadNext();
  }

  void ReadNext() {
    auto buffer = std::make_shared<std::array<char, kTcpReadBytes>>();
    socket.async_read_some(asio::buffer(*buffer), [self = shared_from_this(), buffer](
                                                      asio::error_code error, std::size_t n) {
      if (error || n == 0) {
        self->End(error ? error.message() : "closed by the peer");
        return;
      }
      Deliver(self->post, self->life,
              [events = self->events, bytes = std::string(buffer->data(), n)]() mutable {
                if (events->onData) events->onData(std::move(bytes));
              });
      // The next read starts after this piece is handed to the poster, so pieces are posted in
      // stream order.
      self->ReadNext();
    });
  }

  Result<void> Send(std::string bytes) {
    if (!open) return Failure{"not connected"};
    // With 1,048,000 bytes queued under the default limit of 1,048,576, a string of 576 still fits
    // and one of 577 ends the connection. A single string over the limit does so even with nothing
    // queued.
    if (queued + bytes.size() > limit) {
      asio::post(strand, [self = shared_from_this()] { self->End("the peer stopped reading"); });
      return Failure{"the peer stopped reading"};
    }
    queued += bytes.size();
    asio::post(strand, [self = shared_from_this(), bytes = std::move(bytes)]() mutable {
      if (!self->open) return;
      self->out.push_back(std::move(bytes));
      // The string being written stays at the front until its handler pops it, so a size of 1
      // means no write is under way. With a larger size that handler goes on to this string; a
      // second write now could mix the two in the stream.
      if (self->out.size() == 1) self->WriteNext();
    });
    return {};
  }

  void WriteNext() {
    // The write reads straight from the queue's front string. Adding to the back of a deque leaves
    // its elements where they are, so Send can go on queuing meanwhile.
    asio::async_write(socket, asio::buffer(out.front()),
                      [self = shared_from_this()](asio::error_code error, std::size_t) {
                        if (self->out.empty()) return;
                        self->queued -= self->out.front().size();
                        self->out.pop_front();
                        if (error) {
                          self->End(error.message());
                          return;
                        }
                        if (!self->out.empty()) self->WriteNext();
                      });
  }

  // On the strand: the connection ended by itself.
  void End(const std::string& reason) {
    // A failed read and a failed write may both come here; the exchange lets the first through, so
    // onEnd runs at most once. A connection that never opened gets none.
    bool was_open = open.exchange(false);
    Shut();
    if (!was_open || closed) return;
    Deliver(post, life, [events = events, reason] {
      if (events->onEnd) events->onEnd(reason);
    });
  }

  // On the strand.
  void Shut() {
    asio::error_code ignored;
    timer.cancel();
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    out.clear();
    queued = 0;
  }

  // From the owner's thread.
  void Close() {
    // The flags change on the caller's thread, so IsConnected is false and Send fails at once,
    // before the strand gets to the socket.
    closed = true;
    open = false;
    connecting = false;
    asio::post(strand, [self = shared_from_this()] { self->Shut(); });
  }

  void Connect(const std::string& host, int port, std::chrono::milliseconds timeout,
               std::function<void(Result<void>)> done) {
    connecting = true;
    auto self = shared_from_this();
    auto finish = [self, done](Result<void> result) {
      // The timer, the lookup and the connect can each call this; clearing `connecting` lets one
      // of them through, so `done` is posted at most once.
      if (!self->connecting.exchange(false) || self->closed) return;  // closed, or timed out
      if (!result) self->Shut();
      // The first read's handler needs the strand, which this call holds, so `done` reaches the
      // poster before any onData.
      if (result) self->Begin();
      Deliver(self->post, self->life, [done, result] {
        if (done) done(result);
      });
    };
    timer.expires_after(timeout);
    timer.async_wait([self, finish](asio::error_code error) {
      if (error) return;  // cancelled: the connect ended first
      finish(Failure{"timed out"});
    });
    LookupHost(
        host, [self](std::function<void()> work) { asio::post(self->strand, std::move(work)); },
        [self, port, finish](NameLookupResult addresses) {
          if (!self->connecting || self->closed) return;
          if (!addresses) {
            finish(Failure{addresses.error()});
            return;
          }
          std::vector<tcp::endpoint> endpoints;
          for (const auto& text : *addresses) {
            asio::error_code error;
            auto address = asio::ip::make_address(text, error);
            if (!error) endpoints.emplace_back(address, static_cast<unsigned short>(port));
          }
          asio::async_connect(self->socket, endpoints,
                              [self, finish](asio::error_code error, const tcp::endpoint&) {
                                if (!self->connecting || self->closed) return;
                                // Cancelling cannot recall a timer handler that is already queued;
                                // the exchange in `finish` turns that one away.
                                self->timer.cancel();
                                if (error)
                                  finish(Failure{error.message()});
                                else
                                  finish(Result<void>{});
                              });
        });
  }
};

TcpClient::TcpClient(NetPost post, TcpEvents events)
    : post_(std::move(post)), events_(std::move(events)), life_(std::make_shared<int>(0)) {}

TcpClient::~TcpClient() { Close(); }

void TcpClient::Connect(const std::string& host, int port, std::chrono::milliseconds timeout,
                        std::function<void(Result<void>)> done) {
  if (stream_) {
    Deliver(post_, life_, [done] {
      if (done) done(Failure{"this client has already connected once"});
    });
    return;
  }
  stream_ =
      std::make_shared<Stream>(tcp::socket(asio::make_strand(NetContext())), post_, events_, life_);
  stream_->Connect(host, port, timeout, std::move(done));
}

Result<void> TcpClient::Send(std::string bytes) {
  if (!stream_) return Failure{"not connected"};
  return stream_->Send(std::move(bytes));
}

void TcpClient::Close() {
  // A new token, not an empty one, lets a later refusal from Connect still be delivered.
  life_ = std::make_shared<int>(0);  // drops the events already on their way
  if (stream_) stream_->Close();
}

bool TcpClient::IsConnected() const { return stream_ && stream_->open; }
bool TcpClient::IsConnecting() const { return stream_ && stream_->connecting; }

std::optional<Endpoint> TcpClient::LocalEndpoint() const {
  if (!IsConnected()) return std::nullopt;
  std::lock_guard lock(stream_->endpoints_mutex);
  return stream_->local;
}

std::optional<Endpoint> TcpClient::RemoteEndpoint() const {
  if (!IsConnected()) return std::nullopt;
  std::lock_guard lock(stream_->endpoints_mutex);
  return stream_->remote;
}

void TcpClient::SetSendLimit(std::size_t bytes) {
  if (stream_) stream_->limit = bytes;
}

// The listener and its peers; `peers` is shared by the accept chain and the owner's calls.
struct TcpServer::Impl : std::enable_shared_from_this<Impl> {
  Impl(NetPost post, TcpServerEvents events, std::weak_ptr<int> life)
      : strand(asio::make_strand(NetContext())),
        acceptor(strand),
        post(std::move(post)),
        events(std::move(events)),
        life(std::move(life)) {}

  asio::strand<asio::io_context::executor_type> strand;
  tcp::acceptor acceptor;
  NetPost post;
  TcpServerEvents events;
  std::weak_ptr<int> life;
  std::atomic<bool> listening{false};
  std::atomic<std::size_t> limit{kTcpSendLimit};

  mutable std::mutex peers_mutex;
  std::map<PeerId, std::shared_ptr<TcpClient::Stream>> peers;
  PeerId next_id = 1;

  std::shared_ptr<TcpClient::Stream> Find(PeerId id) const {
    std::lock_guard lock(peers_mutex);
    auto it = peers.find(id);
    return it == peers.end() ? nullptr : it->second;
  }

  // Finding and erasing under one lock gives the stream to one caller: of Disconnect and a peer's
  // own ending, the first gets it and the other gets null.
  std::shared_ptr<TcpClient::Stream> Take(PeerId id) {
    std::lock_guard lock(peers_mutex);
    auto it = peers.find(id);
    if (it == peers.end()) return nullptr;
    auto stream = it->second;
    peers.erase(it);
    return stream;
  }

  void AcceptNext() {
    acceptor.async_accept(asio::make_strand(NetContext()),
                          [self = shared_from_this()](asio::error_code error, tcp::socket socket) {
                            if (!self->listening) return;
                            if (error) {
                              // One failed accept does not end the listening; an abort, which
                              // closing the acceptor causes, does.
                              if (error != asio::error::operation_aborted) self->AcceptNext();
                              return;
                            }
                            self->Adopt(std::move(socket));
                            self->AcceptNext();
                          });
  }

  void Adopt(tcp::socket socket) {
    PeerId id = 0;
    {
      std::lock_guard lock(peers_mutex);
      id = next_id++;
    }
    asio::error_code error;
    Endpoint remote;
    if (auto far = socket.remote_endpoint(error); !error) remote = ToEndpoint(far);
    // The server's map owns the streams and the streams own these events, so a shared pointer here
    // would form a cycle that keeps both alive.
    std::weak_ptr<Impl> server = shared_from_this();
    TcpEvents peer_events{
        .onData =
            [server, id](std::string bytes) {
              auto self = server.lock();
              if (self && self->events.onData) self->events.onData(id, std::move(bytes));
            },
        .onEnd =
            [server, id](std::string reason) {
              auto self = server.lock();
              if (!self || !self->Take(id)) return;  // disconnected by the owner meanwhile
              if (self->events.onEnd) self->events.onEnd(id, std::move(reason));
            },
    };
    auto stream =
        std::make_shared<TcpClient::Stream>(std::move(socket), post, std::move(peer_events), life);
    stream->limit = limit.load();
    {
      std::lock_guard lock(peers_mutex);
      // Entered before onAccept is posted, so that a Send from within it finds the peer.
      peers[id] = stream;
    }
    // Told once the peer can be sent to.
    asio::post(stream->strand, [stream, server, id, remote, post = post, life = life] {
      stream->Begin();
      Deliver(post, life, [server, id, remote] {
        auto self = server.lock();
        if (self && self->events.onAccept) self->events.onAccept(id, remote);
      });
    });
  }
};

TcpServer::TcpServer(NetPost post, TcpServerEvents events)
    : life_(std::make_shared<int>(0)),
      impl_(std::make_shared<Impl>(std::move(post), std::move(events), life_)) {}

TcpServer::~TcpServer() {
  // Dropped first, so events still queued find no owner while the rest is taken down. The peers
  // are then swapped out and closed without holding the mutex.
  life_.reset();
  Stop();
  std::map<PeerId, std::shared_ptr<TcpClient::Stream>> peers;
  {
    std::lock_guard lock(impl_->peers_mutex);
    peers.swap(impl_->peers);
  }
  for (auto& [id, stream] : peers) stream->Close();
}

Result<Endpoint> TcpServer::Listen(const std::string& address, int port) {
  asio::error_code error;
  auto ip = asio::ip::make_address(address, error);
  if (error) return Failure{"not an address: " + address};
  if (impl_->listening) return Failure{"already listening"};
  tcp::endpoint where(ip, static_cast<unsigned short>(port));
  // The acceptor is idle until AcceptNext, so it may be set up from here.
  auto& acceptor = impl_->acceptor;
  acceptor.open(where.protocol(), error);
  if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) acceptor.bind(where, error);
  if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) {
    asio::error_code ignored;
    acceptor.close(ignored);
    return Failure{error.message()};
  }
  auto bound = ToEndpoint(acceptor.local_endpoint(error));
  // Set before the accept chain starts, because its handler stops when this is false. For port 0,
  // `bound` already holds the port the system chose.
  impl_->listening = true;
  asio::post(impl_->strand, [impl = impl_] { impl->AcceptNext(); });
  return bound;
}

void TcpServer::Stop() {
  if (!impl_->listening.exchange(false)) return;
  std::promise<void> stopped;
  // Capturing `stopped` by reference holds because Stop waits for it. Stop must not be called on
  // this strand, where the wait would block the very task it waits for.
  asio::post(impl_->strand, [impl = impl_, &stopped] {
    asio::error_code ignored;
    impl->acceptor.close(ignored);
    stopped.set_value();
  });
  // Brief: the acceptor is closed before a new Listen may open it again.
  stopped.get_future().wait();
}

bool TcpServer::IsListening() const { return impl_->listening; }

Result<void> TcpServer::Send(PeerId peer, std::string bytes) {
  auto stream = impl_->Find(peer);
  if (!stream) return Failure{"no such client"};
  return stream->Send(std::move(bytes));
}

void TcpServer::Disconnect(PeerId peer) {
  if (auto stream = impl_->Take(peer)) stream->Close();
}

bool TcpServer::IsConnected(PeerId peer) const {
  auto stream = impl_->Find(peer);
  return stream && stream->open;
}

// Peers accepted from now on take this limit; those already connected keep theirs.
void TcpServer::SetSendLimit(std::size_t bytes) { impl_->limit = bytes; }

std::optional<std::string> FirstInterfaceAddress(bool ipv6) {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return std::nullopt;
  std::optional<std::string> found;
  for (ifaddrs* at = list; at && !found; at = at->ifa_next) {
    if (!at->ifa_addr || (at->ifa_flags & IFF_LOOPBACK)) continue;
    const int family = at->ifa_addr->sa_family;
    if (family != (ipv6 ? AF_INET6 : AF_INET)) continue;
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw =
        ipv6 ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(at->ifa_addr)->sin6_addr)
             : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(at->ifa_addr)->sin_addr);
    // An address that cannot be turned into text leaves `found` empty and the search goes on.
    if (::inet_ntop(family, raw, text, sizeof text)) found = text;
  }
  ::freeifaddrs(list);
  return found;
}

}  // namespace geo
