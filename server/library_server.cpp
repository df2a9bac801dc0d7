#include "server/library_server.h"

#include <fcntl.h>
#include <sys/socket.h>

namespace zelvo::server {
namespace {

/// Takes out what the library would handle slowly or badly.
void simplify(httplib::Request& request) {
  request.ranges.clear();
  request.headers.erase("Accept-Encoding");
  // Such a request has no body, yet the library would wait for one.
  if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
    request.set_header("Content-Length", "0");
  }
}

/// A request read already, handed to the library as if it came from the connection, which takes the answer.
class Replayed final : public httplib::Stream {
 public:
  Replayed(std::string_view request, httplib::Stream& connection)
      : request_(request), connection_(connection) {}

  bool is_readable() const override { return !request_.empty(); }
  bool is_writable() const override { return connection_.is_writable(); }
  ssize_t read(char* bytes, size_t size) override {
    const std::size_t count = request_.copy(bytes, size);
    request_.remove_prefix(count);
    return static_cast<ssize_t>(count);
  }
  using Stream::write;
  ssize_t write(const char* bytes, size_t size) override { return connection_.write(bytes, size); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    connection_.get_remote_ip_and_port(ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    connection_.get_local_ip_and_port(ip, port);
  }
  socket_t socket() const override { return connection_.socket(); }

 private:
  std::string_view request_;
  httplib::Stream& connection_;
};

}  // namespace

socket_t LibraryServer::takeListeningSocket() {
  const socket_t socket = svr_sock_;
  svr_sock_ = INVALID_SOCKET;
  // The library's backlog of five makes a page's simultaneous requests wait a second for a retry.
  ::listen(socket, SOMAXCONN);
  ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
  return socket;
}

std::string LibraryServer::pathOf(std::string_view request) {
  const std::string_view line = request.substr(0, request.find('\r'));
  const std::size_t start = line.find(' ');
  if (start == std::string_view::npos) return {};
  const std::string_view target = line.substr(start + 1, line.find(' ', start + 1) - start - 1);
  return httplib::detail::decode_url(std::string(target.substr(0, target.find('?'))), false);
}

void LibraryServer::answer(socket_t connection, std::string_view request) {
  httplib::detail::process_client_socket(
      connection, read_timeout_sec_, 0, write_timeout_sec_, 0, [this, request](httplib::Stream& stream) {
        Replayed replayed(request, stream);
        bool closed = false;
        return process_request(replayed, /*close_connection=*/true, closed, simplify);
      });
}

}  // namespace zelvo::server
