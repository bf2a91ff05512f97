#!/usr/bin/python3
"""A stand-in for the update server on 127.0.0.1, for the update check tests.

Prints the port it listens on and one on which nothing listens, then answers GET requests by the first part of
the path; the rest of the path must be /version/vornel4, asked for with the
program's user agent, or the request is refused with 400:

  /reply=TEXT   status 200, TEXT (percent-encoded) as the body
  /status=N     status N with a well-formed reply announcing a newer version
  /long         a newer version whose address runs far past 1024 bytes
  /silent       accepts the request and never answers (until 60 s have passed)

Ends when its standard input closes, so that it never outlives the tests.
"""

import http.server
import socket
import sys
import threading
import urllib.parse

PATH = "/version/vornel4"
USER_AGENT = "HTTP Get Vornel Update Info"
NEWER = b"1 104 w https://www.orlith.example/download/"
GIVE_UP_AFTER = 60


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        case, _, rest = self.path.lstrip("/").partition("/")
        kind, _, argument = case.partition("=")
        if "/" + rest != PATH or self.headers.get("User-Agent") != USER_AGENT:
            self.answer(400, b"not the update request")
        elif kind == "reply":
            self.answer(200, urllib.parse.unquote_to_bytes(argument))
        elif kind == "status":
            self.answer(int(argument), NEWER)
        elif kind == "long":
            self.answer(200, NEWER + b"a" * 65536)
        elif kind == "silent":
            stopping.wait(GIVE_UP_AFTER)
        else:
            self.answer(404, b"no such case")

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client stops reading after its limit

    def log_message(self, *args):
        pass


stopping = threading.Event()
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
with socket.socket() as probe:
    probe.bind(("127.0.0.1", 0))
    unused = probe.getsockname()[1]
print(server.server_address[1], unused, flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
stopping.set()
server.shutdown()
