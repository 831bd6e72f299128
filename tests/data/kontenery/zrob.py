#!/usr/bin/env python3
# Makes the container fixtures with Python's zlib and the openssl tool, so
# the tests compare the program's bytes with bytes made outside it.
# Run from this folder; the RSA recovery block is random, so the protected
# file differs between runs (its other parts do not). The e-mail block is
# keyed by the built-in key whatever key the recovery block is made under.
# chroniony_dotychczas*.grupa2 are not made here: the program wrote them
# (password "Stare hasło", the second under the test key of ../szyfr), and
# they stay as they are so that files it wrote keep opening.
import base64, hashlib, os, struct, subprocess, tempfile, zlib

KLUCZ = ('BgIAAACkAABSU0ExAAgAAAEAAQA/1/yhRmi4ddL8fNeg/SEb8Kpd+hs76DK5evP7ohMUtd1Nr9rI4H8qgs9Xa/q5n/an'
         '7nHPSzUgfDsBqoBktiY35/D9T/uYfC3P6IZCXIOMPscVhM8qHu5yTRz2aJS6R5OHEQKDLtK8KHV9GzddZAU2NF8+bDfv'
         'hdlI/ZRUxYECq2K/DGeqOJ/KPLqwK96e6XzVKX6hSG+3fr6gWfv3nQuBHI1lXo3TUKgup+IakKeuF436uZ8wAvIEVd3s'
         'KtPFoKoIZRDIBXy4RhkBAYkguHts6HQsaFbglk0w2SOl8aelAN/hE+3pFfSkITrRwqvYpl20wh1Yt0eu7fB5TAAUC7q9')
BLOB = base64.b64decode(KLUCZ)
ZWYKLY = b'TQ2k+2DY|\x86'
CHRONIONY = b'TQ2k+2DY|\x89'
POPRZEDNI = b'PZDZ\x9axDY|\x86'
SZABLON = b'KWS+DY|\x86\x7d\x7b'
HASLO = 'Tajne hasło'
EMAIL = 'jan.kowalski@szkoła.pl'


def des(dane, material, odszyfruj=False):
    klucz = hashlib.sha1(material).digest()[:8].hex()
    polecenie = ['openssl', 'enc', '-des-cbc', '-provider', 'legacy', '-provider', 'default',
                 '-K', klucz, '-iv', '0000000000000000'] + (['-d'] if odszyfruj else [])
    return subprocess.run(polecenie, input=dane, capture_output=True, check=not odszyfruj)


def klucz_hasla(haslo):
    return base64.b64encode(hashlib.sha1(haslo.encode('cp1250')).digest() + b'\0\0').decode() + '\r\n'


def rsa(tekst):
    with tempfile.TemporaryDirectory() as katalog:
        blob = os.path.join(katalog, 'blob.bin')
        publiczny = os.path.join(katalog, 'publiczny.pem')
        open(blob, 'wb').write(BLOB)
        subprocess.run(['openssl', 'rsa', '-pubin', '-inform', 'MSBLOB', '-in', blob, '-out', publiczny],
                       check=True, capture_output=True)
        wynik = subprocess.run(['openssl', 'pkeyutl', '-encrypt', '-pubin', '-inkey', publiczny,
                                '-pkeyopt', 'rsa_padding_mode:pkcs1'], input=tekst, capture_output=True, check=True)
    return wynik.stdout[::-1]


xml = open('dokument.xml', 'rb').read()
strumien = zlib.compress(xml, 9)
open('zwykly.grupa2', 'wb').write(ZWYKLY + strumien)
open('szablon.szablon', 'wb').write(SZABLON + strumien)

klucz = klucz_hasla(HASLO)
material = base64.b64decode(klucz)[:20]
blok_email = des(EMAIL.encode('cp1250'), BLOB).stdout
blok_odzyskiwania = rsa((EMAIL + ',' + klucz).encode('cp1250'))
ladunek = des(strumien, material).stdout
open('chroniony.grupa2', 'wb').write(CHRONIONY + struct.pack('<ii', len(blok_email), len(blok_odzyskiwania))
                                     + blok_email + blok_odzyskiwania + ladunek)
open('chroniony.klucz', 'w', newline='').write(klucz)

# A password whose key happens to leave valid filling in the last block of
# the payload: the decryption succeeds and only the inflation shows the
# password is wrong.
for i in range(100000):
    haslo = 'proba%d' % i
    if des(ladunek, base64.b64decode(klucz_hasla(haslo))[:20], True).returncode == 0:
        open('chroniony.przypadkowe', 'w').write(haslo)
        break

# The previous version: UTF-16LE text up to a NUL (then rubbish), a character
# outside windows-1250 included.
tekst = open('poprzedni.xml', encoding='utf-8').read()
open('poprzedni.osoby', 'wb').write(POPRZEDNI + zlib.compress(tekst.encode('utf-16-le') + b'\0\0' + b'x\0y\0', 9))
