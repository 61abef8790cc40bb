<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="objects" tilewidth="32" tileheight="32" tilecount="62" columns="8">
 <image source="objects.png" width="256" height="256"/>
 <tile id="0" type="PropCrate">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="dir" propertytype="Direction" value=""/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="1" type="PropTree">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="2" type="PropSwitch">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="3" type="PropBlockLower">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="4" type="PropBlockRaise">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="5" type="PropLockDoor">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
   <property name="unlock" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="6" type="PropBoulder">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="dir" propertytype="Direction" value=""/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="7" type="PropHut">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="8" type="PropTable">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="9" type="PropShelf">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="10" type="PropCupboard">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="11" type="PropBench">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="12" type="PropBed">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="13" type="PropScroll">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="14" type="PropDoor">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
   <property name="unlock" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="15" type="PropGate">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
   <property name="unlock" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="16" type="PropSign">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="17" type="PropBridge">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="18" type="PropObelisk">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="19" type="PropGrass">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="20" type="PropSaveSwitch">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="23" type="PropBlackGate">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
   <property name="unlock" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="24" type="NPCTownee">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="25" type="NPCOracle">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="26" type="NPCTimsmith">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
   <property name="flee" propertytype="Direction" value=""/>
  </properties>
 </tile>
 <tile id="27" type="NPCWoodsmith">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="28" type="NPCLocksmith">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="29" type="NPCTemptress">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="35" type="PickupDragonCoin">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="37" type="PickupCooler">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="38" type="PickupCollectable">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="40" type="PickupKey">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="41" type="PickupSword">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="42" type="PickupAxe">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="43" type="PickupSwordFire">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="44" type="PickupSwordElectric">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="45" type="PickupSwordIce">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="46" type="PickupDress">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="47" type="PickupSwordVelmire">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="flag" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="48" type="ActorChook">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="49" type="ActorChook2">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="50" type="ActorChookBoss">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="51" type="ActorOgre">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="52" type="ActorMinion">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="53" type="ActorFireWizard">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="54" type="ActorRovazazidavov">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="55" type="ActorChookBomb">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="56" type="PropLavaBall">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="57" type="PropRoof">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="58" type="PropEnemyTree">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
  </properties>
 </tile>
 <tile id="59" type="ActorBird">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="60" type="ActorBlob">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="facing" value=""/>
  </properties>
 </tile>
 <tile id="61" type="ModelProp">
  <properties>
   <property name="mode" propertytype="Difficulty" value=""/>
   <property name="hide" type="int" value="0"/>
   <property name="model" value=""/>
   <property name="texture" value=""/>
  </properties>
 </tile>
</tileset>
