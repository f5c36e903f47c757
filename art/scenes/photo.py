"""Writes the photo mode: the template "photo/MobileScreenshotManager" (the capture manager with its picture preview
and gallery), the garage's screen "photo/PhotoPanel" (capture button and gallery button with its badge, over a copy
of the manager), the logo stamped into each picture, and the sample scene "samples/PhotoSample" with the capture
test screen. Run from the repository's root: python3 art/scenes/photo.py"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_tree import CHARCOAL, GREEN, WHITE, YELLOW, Node, binding, button, canvas, icon, image, label, rect, stretch, write  # noqa: E402,E501

RED = [0.82, 0.22, 0.18, 1]
DIM = [0.0, 0.0, 0.0, 0.72]
RAISED = [0.2275, 0.2588, 0.302, 1]  # a button on the gallery's charcoal
LOGO = "textures/photo/photo_logo.svg"
# A 16:9 picture in the preview and on the gallery's pages.
PREVIEW = (800, 450)
PAGE = (736, 414)


def photo_logo():
    """The game's logo at a size that sits in a picture's corner, on a soft dark plate so it reads on any ground."""
    source = open("content/textures/splash/game_logo.svg").read()
    body = source[source.index(">") + 1:source.rindex("</svg>")]
    width, height = [float(v) for v in re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', source).groups()]
    os.makedirs("content/textures/photo", exist_ok=True)
    with open(f"content/{LOGO}", "w") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="312" height="114" '
                  f'viewBox="-40 -24 {width + 80:g} {height + 48:g}">\n')
        out.write(f'  <rect x="-24" y="-12" width="{width + 48:g}" height="{height + 24:g}" rx="56" '
                  f'fill="#1E232A" fill-opacity="0.55"/>\n')
        out.write(body.strip("\n") + "\n</svg>\n")


def manager_template():
    root = Node("MobileScreenshotManager")
    root.add("RectTransform")
    root.add("Canvas", sortingOrder=60)
    root.add("CanvasScaler", matchWidthOrHeight=1)
    manager = root.add("MobileScreenshotManager", screenshotLogo=LOGO, screenshotLogotAnchor="LowerRight",
                       screenshotTargetSize=[1920, 1080], pictureFormat="jpg")

    # The preview: the new picture over a dimmed game, keep or discard, or the flight into the gallery button.
    # Shown only while a picture is offered.
    preview = Node("MobileScreenshotAutoShow", root)
    preview.active = False
    stretch(preview)
    preview.add("CanvasGroup")
    mask = image(preview, "BgMask", (0, 0), color=DIM, sprite="", raycast=True)
    mask.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1])
    frame = Node("Frame", preview)
    rect(frame, PREVIEW, (0, 40))
    image(frame, "Border", (PREVIEW[0] + 24, PREVIEW[1] + 24), color=WHITE)
    # A picture of another shape than the frame (a 4:3 screen) keeps its proportions.
    picture = image(frame, "Picture", PREVIEW, color=WHITE, sprite="", preserveAspect=True)
    frame.add("MobileScreenshotElement", image=frame.ref(picture, "Image"))
    keep = button(preview, "Keep", "KEEP", (240, 88), (150, 64), (0.5, 0), color=GREEN, glyph="\ue5ca",
                  text_color=WHITE)
    discard = button(preview, "Discard", "DISCARD", (240, 88), (-150, 64), (0.5, 0), color=RED, glyph="\ue872",
                     text_color=WHITE)
    keep.components[2]["onClick"].append(binding(keep, preview, "MobileScreenshotAutoShow", "SaveCurrentScreenshot"))
    discard.components[2]["onClick"].append(
        binding(discard, preview, "MobileScreenshotAutoShow", "DiscardCurrentScreenshot"))
    for pivot_node in (keep, discard):
        pivot_node.components[0]["pivot"] = [0.5, 0]
    hide_at = Node("HidePosition", preview)
    rect(hide_at, (10, 10), (0, -700))
    save_at = Node("SavePosition", preview)
    rect(save_at, (10, 10), (-120, -80), (1, 1))
    save_start = Node("SaveInitPosition", preview)
    rect(save_start, (10, 10), (0, 60))
    preview.add("MobileScreenshotAutoShow", showElement=preview.ref(frame, "MobileScreenshotElement"),
                canvasGroup=":CanvasGroup", animationRoot=preview.ref(frame, "RectTransform"),
                animationHidePosition=preview.ref(hide_at, "RectTransform"),
                animationSavePosition=preview.ref(save_at, "RectTransform"),
                animationSaveInitPosition=preview.ref(save_start, "RectTransform"),
                buttons=[preview.ref(keep), preview.ref(discard)], bgMask=preview.ref(mask, "Image"))

    # The gallery: one picture a page, newest first.
    gallery = Node("MobileScreenshotScrollView", root)
    gallery.active = False
    stretch(gallery)
    back = image(gallery, "Background", (0, 0), color=CHARCOAL, sprite="", raycast=True)
    back.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1])
    title = label(gallery, "Title", "PHOTOS", (400, 60), (40, -28), font_size=48, anchor=(0, 1), align="MiddleLeft")
    title.components[0]["pivot"] = [0, 1]
    close = button(gallery, "Close", "", (88, 88), (-24, -16), (1, 1), color=RAISED, glyph="\ue5cd",
                   text_color=WHITE)
    close.components[2]["onClick"].append(binding(close, root, "MobileScreenshotManager", "Hide"))
    area = Node("PageArea", gallery)
    rect(area, (PAGE[0] + 40, PAGE[1] + 24), (0, 10))
    area.add("Image", sprite="", color=[1, 1, 1, 0], raycastTarget=True)
    area.add("RectMask")
    page_root = Node("PageRoot", area)
    rect(page_root, (0, 0))
    template = Node("ElementTemplate", page_root)
    rect(template, PAGE)
    template.active = False
    image(template, "Frame", (PAGE[0] + 16, PAGE[1] + 16), color=[0.2275, 0.2588, 0.302, 1])
    page_picture = image(template, "Picture", PAGE, color=WHITE, sprite="", preserveAspect=True)
    template.add("MobileScreenshotElement", image=template.ref(page_picture, "Image"))
    area.add("ScrollView", content=area.ref(page_root, "RectTransform"), horizontal=True, vertical=False,
             movementType="Unrestricted", inertia=False)
    area.add("MobileScreenshotScrollRect",
             onBeginDragEvent=[binding(area, gallery, "MobileScreenshotScrollView", "OnBeginDrag")],
             onDragEvent=[binding(area, gallery, "MobileScreenshotScrollView", "OnDrag")],
             onEndDragEvent=[binding(area, gallery, "MobileScreenshotScrollView", "OnEndDrag")])
    show_at = Node("ShowPosition", area)
    rect(show_at, (10, 10))
    spinner = icon(gallery, "Loading", "\ue863", (96, 96), (0, 10), color=YELLOW, font_size=72)
    left = button(gallery, "Left", "", (88, 120), (16, 10), (0, 0.5), color=RAISED, glyph="\ue5cb",
                  text_color=WHITE)
    right = button(gallery, "Right", "", (88, 120), (-16, 10), (1, 0.5), color=RAISED, glyph="\ue5cc",
                   text_color=WHITE)
    for arrow, step in ((left, -1), (right, 1)):
        arrow.overrides["Icon"]["components"][0]["fontSize"] = 64
        arrow.components[2]["onClick"].append(binding(arrow, gallery, "MobileScreenshotScrollView", "PageStep", step))
    index_text = label(gallery, "PageIndex", "0 / 0", (240, 48), (0, 36), font_size=36, anchor=(0.5, 0))
    index_text.components[0]["pivot"] = [0.5, 0]
    clear = button(gallery, "ClearAll", "CLEAR ALL", (260, 80), (-24, 24), (1, 0), color=RED, glyph="\ue16c",
                   text_color=WHITE, font_size=28)
    clear.components[2]["onClick"].append(binding(clear, root, "MobileScreenshotManager", "ClearAllScreenshots"))
    tip = Node("EmptyListTip", gallery)
    rect(tip, (720, 220), (0, 10))
    icon(tip, "Icon", "\ue3f4", (120, 110), (0, 50), color=[1, 1, 1, 0.5], font_size=96)
    label(tip, "Text", "No pictures yet. Take one with the camera button.", (720, 48), (0, -50), font_size=30,
          font="regular")
    gallery.add("MobileScreenshotScrollView", manager=gallery.ref(root, "MobileScreenshotManager"),
                preLoadCountInSidee=1, preLoadDataLimit=5, loop=True, elementEmptyColor=[0.1765, 0.2039, 0.2431, 1],
                elementTemplate=gallery.ref(template, "MobileScreenshotElement"),
                showPosition=gallery.ref(show_at, "RectTransform"), pagesOffset=40,
                pageRoot=gallery.ref(page_root, "RectTransform"), pageMoveDuration=0.35,
                loadingFlag=gallery.ref(spinner, "RectTransform"), rotationSpeed=-240,
                leftButton=gallery.ref(left, "Button"), rightButton=gallery.ref(right, "Button"),
                emptyListTip=gallery.ref(tip), pageIndexText=gallery.ref(index_text, "Text"),
                pageScrollRect=gallery.ref(area, "ScrollView"))
    manager.update(screenshotAutoShow=root.ref(preview, "MobileScreenshotAutoShow"),
                   scrollViewCanvas=root.ref(gallery, "MobileScreenshotScrollView"))
    return root


def gallery_button(parent, pos, anchor):
    """The gallery button with its badge: a red dot with the number of pictures kept since the gallery was opened."""
    b = button(parent, "Gallery", "", (96, 96), pos, anchor, color=CHARCOAL, glyph="\ue413", text_color=WHITE)
    b.components[0]["pivot"] = list(anchor)
    dot = image(b, "Badge", (40, 40), (-2, -2), (1, 1), color=RED, sprite="textures/ui/circle.svg")
    dot.components[0]["pivot"] = [0.5, 0.5]
    count = label(dot, "Count", "0", (40, 36), (0, 1), font_size=24)
    b.add("MobileScreenshotBrowerButton", dotFlag=b.ref(dot, "RectTransform"),
          targetElementCountText=b.ref(count, "Text"))
    return b


def photo_panel():
    """The garage's photo screen: the capture button and the gallery button, over the manager.
    A capture takes what the garage's camera sees, without the menus."""
    root = Node("PhotoPanel")
    stretch(root)
    root.add("CanvasGroup")
    root.add("UITween", tweenType="CanvasGroupAlpha", tweenName="PhotoPanel", showTime=0.2, hideTime=0.15,
             startAlpha=0, showTargetAlpha=1, hideAlpha=0)
    root.add("Widget")
    # A drop-down under the garage top row's photo button (art/scenes/garage.py), clear of its side panels.
    bar = Node("PhotoBar", root)
    rect(bar, (112, 216), (-562, -116), (1, 1))
    image(bar, "Plate", (112, 216), color=[0.1176, 0.1373, 0.1647, 0.85])
    manager = Node("MobileScreenshotManager", root, template="photo/MobileScreenshotManager")
    manager.add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    capture = button(bar, "Capture", "", (96, 96), (0, -8), (0.5, 1), color=YELLOW, glyph="\ue412")
    capture.components[0]["pivot"] = [0.5, 1]
    capture.components[2]["onClick"].append(binding(capture, manager, "MobileScreenshotManager", "CaptureMainCamera",
                                                    obj=(capture, "Button")))
    gallery_button(bar, (0, 8), (0.5, 0))
    # The manager draws above the panel: its preview and gallery cover the bar while shown.
    root.children.remove(manager)
    root.children.append(manager)
    return root


def demo_scene():
    """A test screen for the capture forms: the whole screen, one camera, a list of cameras, and clearing."""
    light = Node("Sun")
    light.add("Transform", localEulerAngles=[50, 30, 0])
    light.add("Light", kind="Directional", intensity=1.1)
    ground = Node("Ground")
    ground.add("Transform", localScale=[30, 0.2, 30])
    ground.add("MeshRenderer", mesh="Cube", properties=[{"name": "color", "color": [0.42, 0.44, 0.47, 1]}])
    boxes = []
    for i, (pos, colour) in enumerate([((-2.5, 1, 4), [1.0, 0.76, 0.1, 1]), ((0, 1, 6), [0.22, 0.66, 0.33, 1]),
                                       ((2.5, 1, 4), [0.82, 0.22, 0.18, 1])]):
        box = Node(f"Box{i + 1}")
        box.add("Transform", localPosition=list(pos), localEulerAngles=[0, 30 * i, 0], localScale=[1.6, 2, 1.6])
        box.add("MeshRenderer", mesh="Cube", properties=[{"name": "color", "color": colour}])
        boxes.append(box)
    main = Node("Main Camera", tag="MainCamera")
    main.add("Transform", localPosition=[0, 2.2, -4], localEulerAngles=[10, 0, 0])
    main.add("Camera", fieldOfView=55, farClipPlane=200)
    side = Node("Side Camera")
    side.add("Transform", localPosition=[7, 3, 5], localEulerAngles=[15, 270, 0])
    side.add("Camera", fieldOfView=50, farClipPlane=200, clearFlags="Depth", depth=1, enabled=False)
    ui = canvas()
    screen = Node("ScreenshotDemo", ui)
    stretch(screen)
    bar = Node("Buttons", screen)
    rect(bar, (912, 96), (0, 24), (0.5, 0))
    bar.components[0]["pivot"] = [0.5, 0]
    time_text = label(screen, "Time", "00:00:00  000", (420, 56), (24, -24), font_size=40, anchor=(0, 1),
                      align="MiddleLeft")
    time_text.components[0]["pivot"] = [0, 1]
    label(screen, "Hint", "Escape quits this test screen.", (500, 36), (-24, -24), font_size=24, anchor=(1, 1),
          align="MiddleRight", font="regular").components[0].update(pivot=[1, 1])
    shots = []
    for i, (name, caption, glyph, op, arg) in enumerate([
            ("Screen", "SCREEN", "\ue412", "GetScreenshot", None), ("OneCamera", "ONE CAMERA", "\ue3af",
                                                                   "GetScreenshotWithSingleCamera", 0),
            ("Cameras", "CAMERAS", "\ue3b0", "GetScreenshotWithCameraList", None),
            ("Clear", "CLEAR", "\ue16c", "ClearAllScreenshots", None)]):
        # Four in a row that fits a 4:3 screen.
        b = button(bar, name, caption, (216, 88), (i * 232 - 348, 0), (0.5, 0.5), color=RED if name == "Clear" else YELLOW,
                   glyph=glyph, text_color=WHITE if name == "Clear" else CHARCOAL, font_size=28)
        b.components[0]["pivot"] = [0.5, 0.5]
        b.components[2]["onClick"].append(binding(b, screen, "MobileScreenshotDemo", op, arg))
        shots.append(b)
    screen.add("MobileScreenshotDemo", screenshotUIButton=screen.ref(shots[0], "Button"),
               screenshotSingleCameraButton=screen.ref(shots[1], "Button"),
               screenshotCameraListButton=screen.ref(shots[2], "Button"),
               cameraList=[screen.ref(main, "Camera"), screen.ref(side, "Camera")], timeText=screen.ref(time_text, "Text"))
    gallery_button(screen, (-24, 140), (1, 0))
    manager = Node("MobileScreenshotManager", ui, template="photo/MobileScreenshotManager")
    manager.add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    audio = Node("AudioManager")
    audio.add("AudioManager")
    return [audio, light, ground] + boxes + [main, side, ui]


photo_logo()
os.makedirs("content/templates/photo", exist_ok=True)
write("content/templates/photo/MobileScreenshotManager.json", manager_template().json())
write("content/templates/photo/PhotoPanel.json", photo_panel().json())
write("content/scenes/samples/PhotoSample.json", {"objects": [n.json() for n in demo_scene()]})
