# SPDX-License-Identifier: MIT
# A start from a settings file edited by hand (lower-case keys, spaces around "=", colours in every
# form, a value out of range, a foreign section): its values show on screen, and the next save writes
# them back in normal form with the foreign section first.
source "$(dirname "$0")/lib.sh"

mkdir -p "$CONFIG_DIR"
cat >"$INI" <<'EOF'
[option]
left0 = 50
top0 = 40
width0 = 300
height0 = 250
length1 = 150
color1 = claqua
color2 = $00800080
color3 = 0x00004080
color4 = 16711935
color5 = clNavy
color7 = clYellow
showboth9 = 0

[USER]
Name = Somebody
Favourite
EOF

start_display
start_app

wait_until 60 "the clock window at (50, 40), 300 x 250" window_is clock "50 40 300 250" || finish
# Face coordinates below are inside the window, whose corner is (50, 40).
wait_until 30 "the hour hand to be painted" pixel_is $((50 + 132)) $((40 + 107)) 804000 || finish

check_pixel $((50 + 200)) $((40 + 80)) FFFF00 "yellow background, upper right"
check_pixel $((50 + 100)) $((40 + 170)) FFFF00 "yellow background, lower left"
check_pixel $((50 + 2)) $((40 + 40)) 000080 "navy frame, left edge"
check_pixel $((50 + 60)) $((40 + 2)) 000080 "navy frame, top edge"
check_pixel $((50 + 297)) $((40 + 40)) 000080 "navy frame, right edge"
check_pixel $((50 + 60)) $((40 + 247)) 000080 "navy frame, bottom edge"
check_pixel $((50 + 132)) $((40 + 107)) 804000 "brown hour hand at 10:30"
check_pixel $((50 + 150)) $((40 + 185)) 800080 "purple minute hand"
check_pixel $((50 + 150)) $((40 + 65)) 00FFFF "aqua second hand"
# Length1=150 loads as 99 %: the second hand reaches into the top frame.
check_pixel $((50 + 150)) $((40 + 10)) 00FFFF "second hand of 99 % over the frame"
check_pixel $((50 + 260)) $((40 + 125)) FF00FF "fuchsia dial mark at 3 o'clock"
window_shown settings && fail "the settings window is mapped although ShowBoth9=0"
"$PROBE" screenshot "$E2E_DIR/hand_edited.png" || fail "no screenshot"

stop_app TERM 5 || finish

expected="[USER]
Name=Somebody
Favourite

$(program_section "$INI")

[POSITION]
Left=426
Top=266
Width=426
Height=266

[OPTION]
Left0=50
Top0=40
Width0=300
Height0=250
Reverse1=1
Length1=99
Width1=5
Color1=clAqua
Reverse2=0
Length2=80
Width2=10
Color2=clPurple
Reverse3=0
Length3=40
Width3=20
Color3=\$00004080
Show4=1
Expand4=0
Length4=15
Width4=5
Color4=clFuchsia
Show5=1
Show51=1
Show52=0
Show53=0
Width5=15
Color5=clNavy
Random7=0
Random71=10
TransParent7=0
SetColor7=1
Color7=clYellow
Brush8=0
AlphaBlend62=0
AlphaBlendValue62=50
AlphaBlend63=0
StayOnTop9=0
Square9=0
ShowHint9=0
ShowBoth9=0
Maximize9=0
LastPage1=0
LastPage2=0"
check_file_text "$INI" "$expected" "settings file written back"

finish
