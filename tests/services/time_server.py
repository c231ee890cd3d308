#!/usr/bin/env python3
"""A time service for the tests, on a free port of 127.0.0.1.

    time_server.py MODE [CERT KEY]

Prints the port on the first line, then "GET PATH" for each request, and answers every GET as
MODE says: ok, status500, malformed, missing (no utc_datetime) or silent (never answers). With a
certificate and its key it speaks HTTPS. Runs until it is ended.
"""
import http.server
import ssl
import sys
import threading

ANSWERS = {
    "ok": (200, '{"utc_datetime":"2026-12-30T12:00:00.123456+00:00","timezone":"UTC"}'),
    "status500": (500, '{"error":"the clock is down"}'),
    "malformed": (200, '{"utc_datetime":"2026-12-30T12:00:00'),
    "missing": (200, '{"datetime":"2026-12-30T12:00:00+00:00"}'),
}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        print("GET " + self.path, flush=True)
        if MODE == "silent":
            threading.Event().wait()  # until the process is ended
        status, body = ANSWERS[MODE]
        data = body.encode()
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


MODE = sys.argv[1]
if MODE not in ANSWERS and MODE != "silent":
    sys.exit("unknown mode " + MODE)
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
if len(sys.argv) == 4:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[2], sys.argv[3])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
