"""The game's colours, as sRGB hex strings. Scenery takes the muted ones, usable things the saturated ones."""

# Neutrals
WHITE = "#f6f1e7"
CREAM = "#f0dfc0"
SILVER = "#c4c9cf"
STEEL = "#8f99a5"
GREY = "#6c7079"
SLATE = "#454b5a"
CHARCOAL = "#2c2d38"
BLACK = "#17161d"

# Materials
PINE = "#dfb277"
OAK = "#b97f48"
WALNUT = "#7d4e2f"
BARK = "#54382a"
CARDBOARD = "#c99a5f"
BRASS = "#dca93c"
COPPER = "#c9703d"
BRICK = "#a95843"
STONE = "#a39c92"
SOIL = "#6b4d38"
GRASS = "#628f45"
LEAF = "#3f7a42"
WATER = "#3f86a0"
SKIN = "#efb48c"

# Muted
PEACH = "#e8bf9f"
ROSE = "#c9868a"
WINE = "#873a49"
MUSTARD = "#cfa44e"
SAGE = "#9db28d"
MINT = "#a9d6c2"
SKY = "#a3c6de"
DENIM = "#4d6f9f"
NAVY = "#2c3a5e"
LILAC = "#a897c7"

# Saturated
RED = "#e5352f"
ORANGE = "#ff8422"
YELLOW = "#ffcd2b"
LIME = "#9bdc35"
GREEN = "#2fb457"
TEAL = "#14b3a6"
CYAN = "#38d3f5"
BLUE = "#2a7be8"
PURPLE = "#8648e0"
PINK = "#ff5c9f"


def channels(colour):
    """Red, green and blue from 0 to 255."""
    return tuple(bytes.fromhex(colour[1:]))


def linear(colour):
    """Linear red, green, blue and alpha, as Blender and glTF want them."""
    values = (channel / 255 for channel in channels(colour))
    return (*(v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in values), 1.0)


def mix(first, second, amount=0.5):
    pairs = zip(channels(first), channels(second))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def shade(colour, brightness):
    """Darker below 1, paler above."""
    return mix("#000000", colour, brightness) if brightness <= 1 else mix(colour, "#ffffff", brightness - 1)
