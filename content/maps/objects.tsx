<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="objects" tilewidth="32" tileheight="32" tilecount="62" columns="8">
 <image source="objects.png" width="256" height="256"/>
</tileset>
