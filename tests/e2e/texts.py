"""The window's texts and messages: tests/window/windowtexts.json, typed apart from the program's
own texts."""

import json
import os

_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window",
                     "windowtexts.json")

with open(_FILE, encoding="utf-8") as _file:
    TEXTS = json.load(_file)
