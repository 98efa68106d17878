#!/usr/bin/env python3
"""Writes share/demo-walk.nmea, the short walk the README offers for a first try.

A pedestrian crosses Marienplatz in Munich at walking pace, one GGA and one RMC
sentence a second. The fix starts poor (HDOP 8, which the app reads as 80 m with
the default range error of 5 m) and gets better over a few seconds, so the first
screen shows the accuracy falling until it passes 45 m and the address is asked
for. The file is made by this script so that nothing in it is of unknown origin;
run it again after changing the walk.
"""
import datetime
import functools
import math
import operator
import pathlib

START = datetime.datetime(2026, 6, 21, 9, 30, 0, tzinfo=datetime.timezone.utc)
LAT0, LON0 = 48.13743, 11.57549          # Marienplatz
HEADING = math.radians(70)               # towards Isartor
SPEED = 1.3                              # metres a second
HDOPS = [8.0, 7.0, 6.0, 5.2, 4.6, 4.0, 3.2, 2.4, 1.8, 1.4, 1.2] + [1.0] * 49


def checksum(body: str) -> str:
    return "%02X" % functools.reduce(operator.xor, body.encode("ascii"), 0)


def sentence(body: str) -> str:
    return "$%s*%s\r\n" % (body, checksum(body))


def dm(value: float, is_lat: bool) -> tuple[str, str]:
    hemi = ("N" if value >= 0 else "S") if is_lat else ("E" if value >= 0 else "W")
    value = abs(value)
    deg = int(value)
    minutes = (value - deg) * 60
    width = 2 if is_lat else 3
    return "%0*d%07.4f" % (width, deg, minutes), hemi


def main() -> None:
    out = []
    for i, hdop in enumerate(HDOPS):
        t = START + datetime.timedelta(seconds=i)
        dist = SPEED * i
        lat = LAT0 + dist * math.cos(HEADING) / 111_320
        lon = LON0 + dist * math.sin(HEADING) / (111_320 * math.cos(math.radians(LAT0)))
        la, ns = dm(lat, True)
        lo, ew = dm(lon, False)
        hms = t.strftime("%H%M%S") + ".00"
        sats = 4 if hdop > 5 else 7 if hdop > 2 else 10
        out.append(sentence("GPGGA,%s,%s,%s,%s,%s,1,%02d,%.1f,519.0,M,47.0,M,," %
                            (hms, la, ns, lo, ew, sats, hdop)))
        knots = SPEED * 3600 / 1852
        out.append(sentence("GPRMC,%s,A,%s,%s,%s,%s,%.1f,%.1f,%s,,,A" %
                            (hms, la, ns, lo, ew, knots, math.degrees(HEADING), t.strftime("%d%m%y"))))
    target = pathlib.Path(__file__).resolve().parent.parent / "share" / "demo-walk.nmea"
    target.write_text("".join(out), newline="")


if __name__ == "__main__":
    main()
