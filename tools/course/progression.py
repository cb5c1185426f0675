"""The course progression: which characters each of the twenty lessons introduces.

Shared by the word picker and the checker. Capitals count as introduced only from the
capitals lesson (10) on; from then on every letter lesson brings both cases.
"""

NEW_KEYS = {
    1: "asdfjklö ",
    2: "ei",
    3: "ru",
    4: "gh",
    5: "tz",
    6: "nm",
    7: "wo",
    8: ",.",
    9: "cvb",
    10: "ASDFJKLÖEIRUGHTZNMWOCVB",
    11: "püPÜ",
    12: "äßÄ",
    13: "qxyQXY",
    14: "123456",
    15: "7890",
    16: "-?!:;",
    17: "\"§$%&/()=",
    18: "+*#'<>_",
    19: "",
    20: "",
}


def allowed(lesson):
    """Every character a learner can type in this lesson."""
    keys = set()
    for n in range(1, lesson + 1):
        keys |= set(NEW_KEYS[n])
    return keys
