// Project database writer and reader live here.
