#!/usr/bin/env python3
"""Makes the Greek font "Didiradu.ttf" (family "DIDIradu") from DejaVu Sans.

The program stores Greek in plain Latin letters that this font draws as
Greek: a=α b=β g=γ d=δ e=ε z=ζ h=η q=θ i=ι k=κ l=λ m=μ n=ν c=ξ o=ο p=π
r=ρ s=σ t=τ u=υ f=φ x=χ y=ψ w=ω, capitals likewise; s at the end of a word
becomes ς by a contextual substitution. Every other character keeps the
glyph DejaVu Sans gives it (the Greek letters themselves included).

DejaVu Sans's licence allows modified copies under another name; it is
written beside the font.

    make_greek_font.py SOURCE.ttf OUT.ttf [--licence COPYRIGHT-FILE]
"""
import argparse
import os
import shutil
import sys
import tempfile

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.ttLib import TTFont

FAMILY = "DIDIradu"
LETTERS = {
    "a": "α", "b": "β", "g": "γ", "d": "δ", "e": "ε", "z": "ζ", "h": "η", "q": "θ",
    "i": "ι", "k": "κ", "l": "λ", "m": "μ", "n": "ν", "c": "ξ", "o": "ο", "p": "π",
    "r": "ρ", "s": "σ", "t": "τ", "u": "υ", "f": "φ", "x": "χ", "y": "ψ", "w": "ω",
}


def remap(font):
    best = font.getBestCmap()
    glyphs = set()
    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for latin, greek in LETTERS.items():
            for lat, gr in ((latin, greek), (latin.upper(), greek.upper())):
                name = best.get(ord(gr))
                if name is None:
                    raise SystemExit("the source font has no glyph for %s" % gr)
                table.cmap[ord(lat)] = name
                glyphs.add(name)
    return best, sorted(glyphs)


def add_final_sigma(font, best, letters):
    sigma = best[ord("σ")]
    final = best[ord("ς")]
    feature = """
languagesystem DFLT dflt;
languagesystem latn dflt;
languagesystem grek dflt;
@letters = [%s];
feature calt {
    ignore sub %s' @letters;
    sub %s' by %s;
} calt;
""" % (" ".join(letters), sigma, sigma, final)
    # Only our own substitution: DejaVu's ligatures would join Latin letter pairs.
    if "GSUB" in font:
        del font["GSUB"]
    addOpenTypeFeaturesFromString(font, feature, tables=["GSUB"])


def rename(font):
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 21, 22):
            names.removeNames(nameID=record.nameID)
    for platform, encoding, language in ((3, 1, 0x409), (1, 0, 0)):
        names.setName(FAMILY, 1, platform, encoding, language)
        names.setName("Book", 2, platform, encoding, language)
        names.setName(FAMILY + " Book", 3, platform, encoding, language)
        names.setName(FAMILY, 4, platform, encoding, language)
        names.setName(FAMILY, 6, platform, encoding, language)
    for record in names.names:
        if record.nameID in (1, 3, 4, 6) and FAMILY not in record.toUnicode():
            record.string = FAMILY


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("out")
    parser.add_argument("--licence", help="DejaVu's copyright file, copied beside the font")
    args = parser.parse_args()

    font = TTFont(args.source)
    best, letters = remap(font)
    add_final_sigma(font, best, letters)
    rename(font)

    folder = os.path.dirname(os.path.abspath(args.out))
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(suffix=".ttf", dir=folder)
    os.close(fd)
    try:
        font.save(tmp)
        os.chmod(tmp, 0o644)
        os.replace(tmp, args.out)
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)
    if args.licence:
        shutil.copyfile(args.licence, os.path.join(folder, "Didiradu-LICENCE.txt"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
