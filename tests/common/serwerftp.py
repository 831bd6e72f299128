#!/usr/bin/env python3
"""A small FTP server for the tests of the internet schema library.

It listens on 127.0.0.1 on a port the system picks, writes "PORT <n>" to
standard output once it accepts connections, and serves one folder to one
account until it is killed. Options make it misbehave the ways a real
server can: a raw name listing, a slow data connection, a connection that
drops in the middle of a download, an upload answered late, a folder that
may not be written, TLS on both connections, and names in UTF-8.
"""

import argparse
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def handler_class(args):
    base = FTPHandler
    if args.certyfikat:
        from pyftpdlib.handlers import TLS_FTPHandler

        base = TLS_FTPHandler

    class Handler(base):
        # The library's names travel as windows-1250, both in the commands
        # and in the listing; with --utf8 always as UTF-8, and with
        # --utf8-po-opts as UTF-8 once the client has asked for it on the
        # session (OPTS UTF8 ON), as a server that speaks both.
        utf8 = args.utf8 == "zawsze"

        def kodowanie(self):
            return "utf-8" if self.utf8 else "cp1250"

        def decode(self, data):
            return data.decode(self.kodowanie(), self.unicode_errors)

        def ftp_FEAT(self, line):
            # The reply as pyftpdlib builds it, without UTF8 unless told.
            czesci = []
            push = self.push
            self.push = czesci.append
            try:
                super().ftp_FEAT(line)
            finally:
                del self.push
            tekst = "".join(czesci)
            if args.utf8 is None:
                tekst = tekst.replace(" UTF8\r\n", "")
            push(tekst)

        def ftp_OPTS(self, line):
            if args.utf8 is not None and line.strip().upper() == "UTF8 ON":
                self.utf8 = True
                self.respond("200 UTF8 mode on.")
                return
            super().ftp_OPTS(line)

        def ftp_NLST(self, path):
            if args.lista:
                with open(args.lista, "rb") as f:
                    self.push_dtp_data(f.read(), cmd="NLST")
                return path
            try:
                nazwy = sorted(self.run_as_current_user(self.fs.listdir, path))
            except OSError as blad:
                self.respond("550 %s." % blad.strerror)
                return None
            dane = "".join(n + "\r\n" for n in nazwy)
            self.push_dtp_data(dane.encode(self.kodowanie(), self.unicode_errors), cmd="NLST")
            return path

        def ftp_RETR(self, file):
            wynik = super().ftp_RETR(file)
            if args.zerwij and file.rsplit("/", 1)[-1].startswith(args.zerwij):
                self.ioloop.call_later(0.3, self.close)
            return wynik

        def ftp_STOR(self, file, mode="w"):
            if not (args.zwlekaj and file.rsplit("/", 1)[-1].startswith(args.zwlekaj)):
                return super().ftp_STOR(file, mode)
            przodek = super()

            def pozniej():
                if not self._closed:
                    przodek.ftp_STOR(file, mode)

            self.ioloop.call_later(3, pozniej)
            return file

    if args.certyfikat:
        from pyftpdlib.handlers import TLS_DTPHandler

        class Dtp(TLS_DTPHandler):
            # pyftpdlib closes a data connection that is readable before its
            # command came; a client that starts TLS only after the command
            # (curl does) would lose it. Until then it is simply not read.
            def readable(self):
                if not self.receive and not self._initialized:
                    return False
                return super().readable()

        Handler.dtp_handler = Dtp
        Handler.certfile = args.certyfikat
        Handler.tls_control_required = True
        Handler.tls_data_required = True
    if args.wolno:
        dtp = ThrottledDTPHandler
        dtp.read_limit = args.wolno
        dtp.write_limit = args.wolno
        Handler.dtp_handler = dtp
    return Handler


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--katalog", required=True)
    p.add_argument("--uzytkownik", required=True)
    p.add_argument("--haslo", required=True)
    p.add_argument("--certyfikat", help="PEM file with the key and the certificate")
    p.add_argument("--lista", help="file whose bytes are the reply to every NLST")
    p.add_argument("--wolno", type=int, default=0, help="bytes a second on data connections")
    p.add_argument("--zerwij", help="drop the connection during downloads of names starting so")
    p.add_argument("--zwlekaj", help="answer uploads of names starting so only after 3 seconds")
    p.add_argument("--tylko-odczyt", action="store_true", help="the account may not upload")
    p.add_argument(
        "--utf8",
        choices=["zawsze", "po-opts"],
        help="FEAT lists UTF8; names are UTF-8 always, or once OPTS UTF8 ON came",
    )
    args = p.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.uzytkownik, args.haslo, args.katalog, perm="elr" if args.tylko_odczyt else "elrw")
    handler = handler_class(args)
    handler.authorizer = authorizer
    handler.banner = "serwer testowy"
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
