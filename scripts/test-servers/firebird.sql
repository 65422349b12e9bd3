-- Fixture schema of the Firebird test server (database vxtest; vxtest2 holds the second one's table).
create table customers (id integer not null primary key, name varchar(40) not null, note varchar(40));
create table parent (x integer not null, y integer not null, p integer not null, q integer not null,
  label varchar(30), primary key (x, y), unique (p, q));
-- The first key lists its columns in another order than the table; both keys join the same tables.
create table child (id integer not null primary key, a integer, b integer, c integer, d integer,
  constraint fk_child_parent_xy foreign key (b, a) references parent (x, y),
  constraint fk_child_parent_pq foreign key (c, d) references parent (p, q));
create table "MixedCase" ("ColumnA" integer not null primary key, "columnB" varchar(10));
create table "Größe" ("Straße" varchar(40) not null primary key, "Länge" integer);
create table "O'Brien" (id integer not null primary key, "O'Brien" varchar(20));
create table vx_values (id integer not null primary key, i16 smallint, i32 integer, i64 bigint,
  txt varchar(20), nul varchar(20));
create view customer_names as select id, name from customers;
set term ^ ;
create procedure add_customer (p_id integer, p_name varchar(40)) returns (p_count integer) as
begin
  insert into customers (id, name) values (:p_id, :p_name);
  select count(*) from customers into :p_count;
  suspend;
end^
set term ; ^
commit;

insert into customers values (1, 'Alice', null);
insert into customers values (2, 'Bob', '');
insert into parent values (1, 2, 3, 4, 'one');
insert into parent values (5, 6, 7, 8, 'two');
insert into child values (1, 2, 1, 3, 4);
insert into child values (2, 6, 5, 7, 8);
insert into "MixedCase" values (1, 'x');
insert into "Größe" values ('Übergrößenträger', 1);
insert into "O'Brien" values (1, 'O''Brien');
insert into vx_values values (1, 32767, 2147483647, 9223372036854775807, '', null);
insert into vx_values values (2, -32768, -2147483648, -9223372036854775808, 'Grüße', 'x');
commit;
