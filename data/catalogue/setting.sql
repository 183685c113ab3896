-- Panel catalogue read by the program as setting.db.
-- Columns are read by position; column 0 (id) is never read.
-- Pairs are "a/b"; directories carry no trailing "/". See README.md.

CREATE TABLE knx_project (
  id INTEGER PRIMARY KEY, width INTEGER, height INTEGER,
  reserved_size TEXT,          -- 3
  onekey_pos TEXT,             -- 4  one-key button position
  onekey_dir TEXT,             -- 5  one-key button icons (both protocols)
  onekey_count INTEGER,        -- 6
  mainbg_dir TEXT,             -- 7  KNX page backgrounds
  mainbg_count INTEGER,        -- 8
  onekeybg_dir TEXT,           -- 9  KNX one-key page backgrounds
  onekeybg_count INTEGER,      -- 10
  reserved11 TEXT, reserved12 TEXT, reserved13 TEXT, reserved14 TEXT, reserved15 TEXT);

CREATE TABLE rs485_project (
  id INTEGER PRIMARY KEY, width INTEGER, height INTEGER,
  icon_size TEXT,              -- 3  catalogue icon size
  catalogue_bg_dir TEXT,       -- 4
  icon_pos0 TEXT, icon_pos1 TEXT, icon_pos2 TEXT, icon_pos3 TEXT, icon_pos4 TEXT,
  icon_pos5 TEXT, icon_pos6 TEXT, icon_pos7 TEXT, icon_pos8 TEXT, icon_pos9 TEXT, -- 5..14
  next_arrow_pos TEXT,         -- 15
  former_arrow_pos TEXT,       -- 16
  reserved17 TEXT, reserved18 TEXT,
  page_split TEXT,             -- 19 catalogue screens: "N/n1/n2..."
  catalogue_icon_dir TEXT,     -- 20
  reserved21 TEXT, reserved22 TEXT, reserved23 TEXT, reserved24 TEXT, reserved25 TEXT,
  mainbg_dir TEXT,             -- 26 RS485 page backgrounds
  mainbg_count INTEGER,        -- 27
  onekeybg_dir TEXT,           -- 28 RS485 one-key page backgrounds
  onekeybg_count INTEGER);     -- 29

CREATE TABLE generalSetting (
  id INTEGER PRIMARY KEY, width INTEGER, height INTEGER,
  reserved3 INTEGER,
  item_size TEXT,              -- 4  small control item
  page_index_pos TEXT,         -- 5  page-index dots (row centred on x)
  page_index_box TEXT,         -- 6
  header_name_pos TEXT,        -- 7
  header_time_pos TEXT,        -- 8
  onekey_name_pos TEXT,        -- 9
  onekey_time_pos TEXT,        -- 10
  onekey_set_pos TEXT,         -- 11
  onekey_bottom_pos TEXT,      -- 12
  header_font_size INTEGER,    -- 13
  header_height INTEGER,       -- 14
  label_height INTEGER,        -- 15
  reserved16 INTEGER, reserved17 TEXT,
  bottom_dir TEXT,             -- 18 holds bottom.png
  header_dir TEXT);            -- 19 holds setting.png

CREATE TABLE layout (
  id INTEGER PRIMARY KEY, width INTEGER, height INTEGER,
  name TEXT,                   -- 3  rows*columns
  slot_count INTEGER,          -- 4
  slot1 TEXT, slot2 TEXT, slot3 TEXT, slot4 TEXT, slot5 TEXT, slot6 TEXT, slot7 TEXT, slot8 TEXT, slot9 TEXT, slot10 TEXT, slot11 TEXT, slot12 TEXT, slot13 TEXT, slot14 TEXT, slot15 TEXT, slot16 TEXT);  -- 5..20, "0" = no slot

CREATE TABLE ControlUISetting_KNX (
  id INTEGER PRIMARY KEY,
  model TEXT,                  -- 1  New Project name
  width INTEGER, height INTEGER, -- 2, 3
  type INTEGER,                -- 4  panel type code
  name TEXT,                   -- 5  key/Chinese/German
  size TEXT,                   -- 6
  image_dir TEXT,              -- 7
  palette_icon TEXT,           -- 8
  image_count INTEGER,         -- 9
  drag_flag INTEGER,           -- 10
  default_pos TEXT,            -- 11
  visible INTEGER,             -- 12
  has_parts INTEGER,           -- 13
  part_names TEXT,             -- 14
  part_sizes TEXT,             -- 15
  part_positions TEXT);  -- 16

CREATE TABLE ControlUISetting_RS485 (
  id INTEGER PRIMARY KEY,
  model TEXT,                  -- 1  New Project name
  width INTEGER, height INTEGER, -- 2, 3
  type INTEGER,                -- 4  panel type code
  name TEXT,                   -- 5  key/Chinese/German
  size TEXT,                   -- 6
  image_dir TEXT,              -- 7
  palette_icon TEXT,           -- 8
  image_count INTEGER,         -- 9
  drag_flag INTEGER,           -- 10
  default_pos TEXT,            -- 11
  visible INTEGER,             -- 12
  has_parts INTEGER,           -- 13
  part_names TEXT,             -- 14
  part_sizes TEXT,             -- 15
  part_positions TEXT);  -- 16

-- One row per screen size.
INSERT INTO knx_project VALUES (NULL, 320, 240, '0/0', '110/76', ':/images/3.5_inch/onekey', 4, ':/images/3.5_inch/mainBg', 5, ':/images/3.5_inch/onekeyBg', 3, '', '', '', '', '');
INSERT INTO knx_project VALUES (NULL, 480, 800, '0/0', '160/330', ':/images/5.0_inch/onekey', 4, ':/images/5.0_inch/mainBg', 5, ':/images/5.0_inch/onekeyBg', 3, '', '', '', '', '');
INSERT INTO knx_project VALUES (NULL, 800, 480, '0/0', '320/170', ':/images/7.0_inch/onekey', 4, ':/images/7.0_inch/mainBg', 5, ':/images/7.0_inch/onekeyBg', 3, '', '', '', '', '');

INSERT INTO rs485_project VALUES (NULL, 320, 240, '64/64', ':/images/rs485/3.5_inch/catalogueBg', '32/51', '128/51', '224/51', '32/136', '128/136', '224/136', '64/51', '192/51', '64/136', '192/136', '292/106', '4/106', '0/0', '0/0', '2/6/4', ':/images/rs485/3.5_inch/catalogueIcon', '', '', '', '', '', ':/images/rs485/3.5_inch/mainBg', 5, ':/images/rs485/3.5_inch/onekeyBg', 3);
INSERT INTO rs485_project VALUES (NULL, 480, 800, '96/96', ':/images/rs485/5.0_inch/catalogueBg', '96/158', '288/158', '96/362', '288/362', '96/566', '288/566', '96/158', '288/158', '96/362', '288/362', '448/390', '8/390', '0/0', '0/0', '2/6/4', ':/images/rs485/5.0_inch/catalogueIcon', '', '', '', '', '', ':/images/rs485/5.0_inch/mainBg', 5, ':/images/rs485/5.0_inch/onekeyBg', 3);

INSERT INTO generalSetting VALUES (NULL, 320, 240, 0, '56/56', '160/222', '10/10', '5/0', '160/0', '5/0', '140/1', '276/1', '134/232', 12, 30, 16, 0, '', ':/images/3.5_inch/bottom', ':/images/3.5_inch/header');
INSERT INTO generalSetting VALUES (NULL, 480, 800, 0, '96/96', '240/770', '14/14', '10/0', '240/0', '10/0', '234/2', '436/11', '214/786', 18, 50, 24, 0, '', ':/images/5.0_inch/bottom', ':/images/5.0_inch/header');
INSERT INTO generalSetting VALUES (NULL, 800, 480, 0, '96/96', '400/450', '14/14', '10/0', '556/0', '10/0', '554/2', '756/11', '374/466', 18, 50, 24, 0, '', ':/images/7.0_inch/bottom', ':/images/7.0_inch/header');

-- Layouts in display order; slot positions are the top-left corners of the items.
INSERT INTO layout VALUES (NULL, 320, 240, '2*4', 8, '12/42', '92/42', '172/42', '252/42', '12/135', '92/135', '172/135', '252/135', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 320, 240, '2*3', 6, '25/42', '131/42', '237/42', '25/135', '131/135', '237/135', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 320, 240, '2*2', 4, '52/42', '212/42', '52/135', '212/135', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 320, 240, '1*3', 3, '25/89', '131/89', '237/89', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 320, 240, '1*2', 2, '52/89', '212/89', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 480, 800, '4*3', 12, '32/81', '192/81', '352/81', '32/259', '192/259', '352/259', '32/437', '192/437', '352/437', '32/615', '192/615', '352/615', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 480, 800, '3*3', 9, '32/111', '192/111', '352/111', '32/349', '192/349', '352/349', '32/587', '192/587', '352/587', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 480, 800, '3*2', 6, '72/111', '312/111', '72/349', '312/349', '72/587', '312/587', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 480, 800, '2*2', 4, '72/170', '312/170', '72/527', '312/527', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 480, 800, '1*2', 2, '72/349', '312/349', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 800, 480, '3*5', 15, '32/57', '192/57', '352/57', '512/57', '672/57', '32/188', '192/188', '352/188', '512/188', '672/188', '32/319', '192/319', '352/319', '512/319', '672/319', '0');
INSERT INTO layout VALUES (NULL, 800, 480, '2*5', 10, '32/90', '192/90', '352/90', '512/90', '672/90', '32/287', '192/287', '352/287', '512/287', '672/287', '0', '0', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 800, 480, '2*4', 8, '52/90', '252/90', '452/90', '652/90', '52/287', '252/287', '452/287', '652/287', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 800, 480, '2*3', 6, '85/90', '351/90', '617/90', '85/287', '351/287', '617/287', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO layout VALUES (NULL, 800, 480, '1*3', 3, '85/189', '351/189', '617/189', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');

-- Controls of the KNX models.
INSERT INTO ControlUISetting_KNX VALUES (NULL, '3.5', 320, 240, 0, 'switch/开关/Schalter', '56/56', ':/images/3.5_inch/switch', ':/images/3.5_inch/switch/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '3.5', 320, 240, 0, 'dimming/调光/Dimmen', '56/56', ':/images/3.5_inch/dimming', ':/images/3.5_inch/dimming/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '3.5', 320, 240, 0, 'curtain/窗帘/Vorhang', '56/56', ':/images/3.5_inch/curtain', ':/images/3.5_inch/curtain/0.png', 4, 0, '0/0', 1, 1, 'open/close/stop/back', '80/80,80/80,80/80,40/40', '60/86,20/86|180/86,220/86|120/86|6/194');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '3.5', 320, 240, 0, 'scene/场景/Szene', '56/56', ':/images/3.5_inch/scene', ':/images/3.5_inch/scene/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '3.5', 320, 240, 0, 'customize/自定义/Individuell', '56/56', ':/images/3.5_inch/customize', ':/images/3.5_inch/customize/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '3.5', 320, 240, 0, 'HVAC/温控器/Thermostat', '320/192', ':/images/3.5_inch/HVAC', ':/images/3.5_inch/HVAC/0.png', 1, 1, '0/30', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '3.5', 320, 240, 0, 'aircondiction/空调/Klimaanlage', '320/192', ':/images/3.5_inch/aircondiction', ':/images/3.5_inch/aircondiction/0.png', 1, 1, '0/30', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '3.5', 320, 240, 0, 'bgMusic/背景音乐/Hintergrund-Musik', '320/192', ':/images/3.5_inch/bgMusic', ':/images/3.5_inch/bgMusic/0.png', 1, 1, '0/30', 1, 1, 'bgMusic_second', '320/240', '0/0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '3.5', 320, 240, 0, 'airMeter/空气质量/Luftqualität', '320/192', ':/images/3.5_inch/airMeter', ':/images/3.5_inch/airMeter/0.png', 1, 1, '0/30', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '3.5', 320, 240, 0, 'RGB/RGB/RGB', '320/192', ':/images/3.5_inch/RGB', ':/images/3.5_inch/RGB/0.png', 1, 1, '0/30', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '5.0', 480, 800, 2, 'switch/开关/Schalter', '96/96', ':/images/5.0_inch/switch', ':/images/5.0_inch/switch/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '5.0', 480, 800, 2, 'dimming/调光/Dimmen', '96/96', ':/images/5.0_inch/dimming', ':/images/5.0_inch/dimming/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '5.0', 480, 800, 2, 'curtain/窗帘/Vorhang', '96/96', ':/images/5.0_inch/curtain', ':/images/5.0_inch/curtain/0.png', 4, 0, '0/0', 1, 1, 'open/close/stop/back', '128/128,128/128,128/128,64/64', '80/346,24/346|272/346,328/346|176/346|12/720');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '5.0', 480, 800, 2, 'scene/场景/Szene', '96/96', ':/images/5.0_inch/scene', ':/images/5.0_inch/scene/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '5.0', 480, 800, 2, 'customize/自定义/Individuell', '96/96', ':/images/5.0_inch/customize', ':/images/5.0_inch/customize/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '5.0', 480, 800, 2, 'HVAC/温控器/Thermostat', '480/720', ':/images/5.0_inch/HVAC', ':/images/5.0_inch/HVAC/0.png', 1, 1, '0/50', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '5.0', 480, 800, 2, 'aircondiction/空调/Klimaanlage', '480/720', ':/images/5.0_inch/aircondiction', ':/images/5.0_inch/aircondiction/0.png', 1, 1, '0/50', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '5.0', 480, 800, 2, 'bgMusic/背景音乐/Hintergrund-Musik', '480/720', ':/images/5.0_inch/bgMusic', ':/images/5.0_inch/bgMusic/0.png', 1, 1, '0/50', 1, 1, 'bgMusic_second', '480/720', '0/50');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '5.0', 480, 800, 2, 'airMeter/空气质量/Luftqualität', '480/720', ':/images/5.0_inch/airMeter', ':/images/5.0_inch/airMeter/0.png', 1, 1, '0/50', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '5.0', 480, 800, 2, 'RGB/RGB/RGB', '480/720', ':/images/5.0_inch/RGB', ':/images/5.0_inch/RGB/0.png', 1, 1, '0/50', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '7.0', 800, 480, 1, 'switch/开关/Schalter', '96/96', ':/images/7.0_inch/switch', ':/images/7.0_inch/switch/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '7.0', 800, 480, 1, 'dimming/调光/Dimmen', '96/96', ':/images/7.0_inch/dimming', ':/images/7.0_inch/dimming/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '7.0', 800, 480, 1, 'curtain/窗帘/Vorhang', '96/96', ':/images/7.0_inch/curtain', ':/images/7.0_inch/curtain/0.png', 4, 0, '0/0', 1, 1, 'open/close/stop/back', '128/128,128/128,128/128,64/64', '208/186,104/186|464/186,568/186|336/186|12/404');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '7.0', 800, 480, 1, 'scene/场景/Szene', '96/96', ':/images/7.0_inch/scene', ':/images/7.0_inch/scene/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '7.0', 800, 480, 1, 'customize/自定义/Individuell', '96/96', ':/images/7.0_inch/customize', ':/images/7.0_inch/customize/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '7.0', 800, 480, 1, 'HVAC/温控器/Thermostat', '800/400', ':/images/7.0_inch/HVAC', ':/images/7.0_inch/HVAC/0.png', 1, 1, '0/50', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '7.0', 800, 480, 1, 'aircondiction/空调/Klimaanlage', '800/400', ':/images/7.0_inch/aircondiction', ':/images/7.0_inch/aircondiction/0.png', 1, 1, '0/50', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '7.0', 800, 480, 1, 'bgMusic/背景音乐/Hintergrund-Musik', '800/400', ':/images/7.0_inch/bgMusic', ':/images/7.0_inch/bgMusic/0.png', 1, 1, '0/50', 1, 1, 'bgMusic_second', '800/400', '0/50');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '7.0', 800, 480, 1, 'airMeter/空气质量/Luftqualität', '800/400', ':/images/7.0_inch/airMeter', ':/images/7.0_inch/airMeter/0.png', 1, 1, '0/50', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_KNX VALUES (NULL, '7.0', 800, 480, 1, 'RGB/RGB/RGB', '800/400', ':/images/7.0_inch/RGB', ':/images/7.0_inch/RGB/0.png', 1, 1, '0/50', 1, 0, '0', '0', '0');

-- Controls of the RS485 models.
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '3.5', 320, 240, 50, 'switch/开关/Schalter', '56/56', ':/images/rs485/3.5_inch/switch', ':/images/rs485/3.5_inch/switch/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '3.5', 320, 240, 50, 'dimming/调光/Dimmen', '56/56', ':/images/rs485/3.5_inch/dimming', ':/images/rs485/3.5_inch/dimming/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '3.5', 320, 240, 50, 'curtain/窗帘/Vorhang', '56/56', ':/images/rs485/3.5_inch/curtain', ':/images/rs485/3.5_inch/curtain/0.png', 4, 0, '0/0', 1, 1, 'open/close/stop/back', '80/80,80/80,80/80,40/40', '60/86,20/86|180/86,220/86|120/86|6/194');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '3.5', 320, 240, 50, 'scene/场景/Szene', '56/56', ':/images/rs485/3.5_inch/scene', ':/images/rs485/3.5_inch/scene/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '3.5', 320, 240, 50, 'customize/自定义/Individuell', '56/56', ':/images/rs485/3.5_inch/customize', ':/images/rs485/3.5_inch/customize/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '3.5', 320, 240, 50, 'aircondiction/空调/Klimaanlage', '320/192', ':/images/rs485/3.5_inch/aircondiction', ':/images/rs485/3.5_inch/aircondiction/0.png', 1, 1, '0/30', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '3.5', 320, 240, 50, 'bgMusic/背景音乐/Hintergrund-Musik', '320/192', ':/images/rs485/3.5_inch/bgMusic', ':/images/rs485/3.5_inch/bgMusic/0.png', 1, 1, '0/30', 1, 1, 'bgMusic_second', '320/240', '0/0');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '5.0', 480, 800, 52, 'switch/开关/Schalter', '96/96', ':/images/rs485/5.0_inch/switch', ':/images/rs485/5.0_inch/switch/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '5.0', 480, 800, 52, 'dimming/调光/Dimmen', '96/96', ':/images/rs485/5.0_inch/dimming', ':/images/rs485/5.0_inch/dimming/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '5.0', 480, 800, 52, 'curtain/窗帘/Vorhang', '96/96', ':/images/rs485/5.0_inch/curtain', ':/images/rs485/5.0_inch/curtain/0.png', 4, 0, '0/0', 1, 1, 'open/close/stop/back', '128/128,128/128,128/128,64/64', '80/346,24/346|272/346,328/346|176/346|12/720');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '5.0', 480, 800, 52, 'scene/场景/Szene', '96/96', ':/images/rs485/5.0_inch/scene', ':/images/rs485/5.0_inch/scene/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '5.0', 480, 800, 52, 'customize/自定义/Individuell', '96/96', ':/images/rs485/5.0_inch/customize', ':/images/rs485/5.0_inch/customize/0.png', 8, 0, '0/0', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '5.0', 480, 800, 52, 'aircondiction/空调/Klimaanlage', '480/720', ':/images/rs485/5.0_inch/aircondiction', ':/images/rs485/5.0_inch/aircondiction/0.png', 1, 1, '0/50', 1, 0, '0', '0', '0');
INSERT INTO ControlUISetting_RS485 VALUES (NULL, '5.0', 480, 800, 52, 'bgMusic/背景音乐/Hintergrund-Musik', '480/720', ':/images/rs485/5.0_inch/bgMusic', ':/images/rs485/5.0_inch/bgMusic/0.png', 1, 1, '0/50', 1, 1, 'bgMusic_second', '480/720', '0/50');
